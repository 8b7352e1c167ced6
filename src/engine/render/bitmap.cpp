/*
 * Lets cairo work on a bitmap's own pixel memory, and adds helpers for colours and paths.
 * Painting, laying onto another context and writing a PNG each wrap the pixels in a short-lived
 * surface without copying them, so what is painted lands directly in the bitmap.
 */
#include "engine/render/bitmap.h"

#include <numbers>

#include <cairo.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Context = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

// The surface borrows the pixels, which must outlive it. Cairo takes only a mutable pointer, hence
// the cast; the const callers use the surface just as a source.
Surface SurfaceOver(const uint32_t* pixels, IntVec2 size) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4),
            cairo_surface_destroy};
}

}  // namespace

Color Bitmap::ColorAt(int x, int y) const {
    const auto channel = [pixel = At(x, y)](int shift) {
        return static_cast<float>((pixel >> shift) & 0xFF);
    };
    // Dividing by alpha undoes the premultiplication: 0x80400000 has alpha 128 and red 64, so red
    // becomes 0.5. Zero alpha has no colour to recover and must not be divided by.
    const float alpha = channel(24);
    return alpha == 0 ? Color::Clear()
                      : Color{channel(16) / alpha, channel(8) / alpha, channel(0) / alpha, alpha / 255};
}

void Bitmap::Paint(const std::function<void(cairo_t*)>& paint) {
    const Surface surface = SurfaceOver(_pixels.data(), _size);
    const Context cairo(cairo_create(surface.get()), cairo_destroy);
    paint(cairo.get());
    // Cairo may hold drawing back until a flush, and the pixels are read directly afterwards.
    cairo_surface_flush(surface.get());
}

void Bitmap::PaintOnto(cairo_t* cairo, IntVec2 corner) const {
    const Surface surface = SurfaceOver(_pixels.data(), _size);
    cairo_save(cairo);
    // Without the caller's transform, the corner counts in device pixels. The caller's clip still
    // holds.
    cairo_identity_matrix(cairo);
    cairo_set_source_surface(cairo, surface.get(), corner.x, corner.y);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

bool Bitmap::WritePng(const std::filesystem::path& file) const {
    return cairo_surface_write_to_png(SurfaceOver(_pixels.data(), _size).get(), file.c_str()) ==
           CAIRO_STATUS_SUCCESS;
}

void SetSourceColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

void AddRoundedRect(cairo_t* cairo, const Rect& rect, float radius) {
    if (rect.IsEmpty()) return;
    constexpr double QUARTER = std::numbers::pi / 2;
    // At most half the shorter side: a 10 by 4 rectangle with radius 5 gets 2.
    radius = std::clamp(radius, 0.f, std::min(rect.Width(), rect.Height()) / 2);
    const Rect centers = rect.Grown(-radius);
    // Keeps the first arc from being joined to an earlier path. The later arcs are joined by
    // lines, which form the straight sides.
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, centers.max.x, centers.max.y, radius, 0, QUARTER);
    cairo_arc(cairo, centers.min.x, centers.max.y, radius, QUARTER, 2 * QUARTER);
    cairo_arc(cairo, centers.min.x, centers.min.y, radius, 2 * QUARTER, 3 * QUARTER);
    cairo_arc(cairo, centers.max.x, centers.min.y, radius, 3 * QUARTER, 4 * QUARTER);
    cairo_close_path(cairo);
}

}  // namespace engine

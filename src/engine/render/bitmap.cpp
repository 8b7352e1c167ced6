#include "engine/render/bitmap.h"

#include <numbers>

#include <cairo.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Context = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

Surface SurfaceOver(const uint32_t* pixels, IntVec2 size) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4),
            cairo_surface_destroy};
}

/// Cairo cannot be cancelled, but a context in error ignores all that follows, and the SVG library stops
/// at the first error. A matrix that cannot be inverted leads there without changing anything else.
struct Interruption {
    const std::function<bool()>& interrupt;
    cairo_t* cairo = nullptr;
    bool happened = false;

    static void AfterStep(cairo_surface_t* /*observer*/, cairo_surface_t* /*target*/, void* data) {
        auto& self = *static_cast<Interruption*>(data);
        if (self.happened || !self.interrupt()) return;
        self.happened = true;
        const cairo_matrix_t singular{};
        cairo_set_matrix(self.cairo, &singular);
    }

    Surface Watch(cairo_surface_t* target) {
        Surface observer(cairo_surface_create_observer(target, CAIRO_SURFACE_OBSERVER_NORMAL),
                         cairo_surface_destroy);
        for (const auto add :
             {cairo_surface_observer_add_paint_callback, cairo_surface_observer_add_mask_callback,
              cairo_surface_observer_add_fill_callback, cairo_surface_observer_add_stroke_callback,
              cairo_surface_observer_add_glyphs_callback}) {
            add(observer.get(), AfterStep, this);
        }
        return observer;
    }
};

}  // namespace

Color Bitmap::ColorAt(int x, int y) const {
    const auto channel = [pixel = At(x, y)](int shift) {
        return static_cast<float>((pixel >> shift) & 0xFF);
    };
    const float alpha = channel(24);
    return alpha == 0 ? Color::Clear()
                      : Color{channel(16) / alpha, channel(8) / alpha, channel(0) / alpha, alpha / 255};
}

bool Bitmap::Paint(const std::function<void(cairo_t*)>& paint, const std::function<bool()>& interrupt) {
    const Surface surface = SurfaceOver(_pixels.data(), _size);
    Interruption interruption{interrupt};
    const Surface observer =
        interrupt ? interruption.Watch(surface.get()) : Surface(nullptr, cairo_surface_destroy);
    const Context cairo(cairo_create(observer ? observer.get() : surface.get()), cairo_destroy);
    interruption.cairo = cairo.get();
    paint(cairo.get());
    cairo_surface_flush(observer ? observer.get() : surface.get());
    return !interruption.happened;
}

void Bitmap::PaintOnto(cairo_t* cairo, IntVec2 corner) const {
    const Surface surface = SurfaceOver(_pixels.data(), _size);
    cairo_save(cairo);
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
    radius = std::clamp(radius, 0.f, std::min(rect.Width(), rect.Height()) / 2);
    const Rect centers = rect.Grown(-radius);
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, centers.max.x, centers.max.y, radius, 0, QUARTER);
    cairo_arc(cairo, centers.min.x, centers.max.y, radius, QUARTER, 2 * QUARTER);
    cairo_arc(cairo, centers.min.x, centers.min.y, radius, 2 * QUARTER, 3 * QUARTER);
    cairo_arc(cairo, centers.max.x, centers.min.y, radius, 3 * QUARTER, 4 * QUARTER);
    cairo_close_path(cairo);
}

}  // namespace engine

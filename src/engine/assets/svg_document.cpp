/*
 * Turns SVG text into a librsvg handle with a size above zero, or into the words of a refusal, and
 * later stretches that handle over a rectangle through cairo.
 */
#include "engine/assets/svg_document.h"

#include <librsvg/rsvg.h>

namespace engine {
namespace {

// librsvg refuses a document that expands entities too far, but leaks what its parser held by then. A
// picture of the game has no use for them.
bool DeclaresEntities(std::string_view text) {
    const auto doctype = text.find("<!DOCTYPE");
    return doctype != std::string_view::npos && text.find("<!ENTITY", doctype) != std::string_view::npos;
}

Vec2 IntrinsicSize(RsvgHandle* handle) {
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        // Without a viewBox either, the size stays zero, and Parse refuses the document.
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                             &viewBox);
        width = viewBox.width;
        height = viewBox.height;
    }
    return {width, height};
}

}  // namespace

SvgDocument::Parsed SvgDocument::Parse(std::string_view text) {
    if (DeclaresEntities(text)) return {std::nullopt, "declares entities and is not read"};
    const std::shared_ptr<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr),
        [](RsvgHandle* parsed) {
            // A shared_ptr calls its deleter even for the null handle that a failed parse gives.
            if (parsed) g_object_unref(parsed);
        });
    const Vec2 size = handle ? IntrinsicSize(handle.get()) : Vec2(0);
    // Render divides by both sides, so neither may be zero; NaN fails this test too.
    if (!(size.x > 0 && size.y > 0)) return {std::nullopt, "is not an SVG file with a size"};
    return {SvgDocument(handle, size), {}};
}

void SvgDocument::Render(cairo_t* cairo, const Rect& area) const {
    const RsvgRectangle viewport{0, 0, _size.x, _size.y};
    cairo_save(cairo);
    // Translating before scaling keeps the corner in the caller's units: a 200 by 100 picture over
    // an area 50 by 100 is scaled by 0.25 and 1.
    cairo_translate(cairo, area.min.x, area.min.y);
    cairo_scale(cairo, area.Width() / _size.x, area.Height() / _size.y);
    rsvg_handle_render_document(_handle.get(), cairo, &viewport, nullptr);
    cairo_restore(cairo);
}

}  // namespace engine

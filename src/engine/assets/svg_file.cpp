#include "engine/assets/svg_file.h"

#include <atomic>

#include <librsvg/rsvg.h>

#include "engine/base/log.h"

namespace engine {
namespace {

// librsvg refuses a document that expands entities too far, but leaks what its parser held by then. A
// picture of the game has no use for them.
bool DeclaresEntities(std::string_view text) {
    const auto doctype = text.find("<!DOCTYPE");
    return doctype != std::string_view::npos && text.find("<!ENTITY", doctype) != std::string_view::npos;
}

}  // namespace

SvgFile::SvgFile(std::string name, AssetSourcePtr source)
    : _name(std::move(name)), _source(std::move(source)) {
    static std::atomic<uint64_t> count = 0;
    _id = ++count;
}

Vec2 SvgFile::Size() {
    if (!_size) Parse();
    return _size.value_or(Vec2(1));
}

void SvgFile::Render(cairo_t* cairo, const Rect& area) {
    Parse();
    // Its pixels are cached, and a parsed document is larger than they are: it is not kept.
    const auto document = std::exchange(_document, nullptr);
    if (!document) return;

    const Vec2 size = Size();
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    cairo_save(cairo);
    cairo_translate(cairo, area.min.x, area.min.y);
    cairo_scale(cairo, area.Width() / size.x, area.Height() / size.y);
    rsvg_handle_render_document(document.get(), cairo, &viewport, nullptr);
    cairo_restore(cairo);
}

void SvgFile::Parse() {
    if (_document || _broken) return;
    const std::string text = _source->Read(FileName(_name)).value_or("");
    if (DeclaresEntities(text)) {
        _broken = true;
        return LogError("The picture " + _name + " declares entities and is not read");
    }
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), nullptr);
    if (handle) _document.reset(handle, g_object_unref);

    double width = 0;
    double height = 0;
    if (handle && !rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                             &viewBox);
        width = viewBox.width;
        height = viewBox.height;
    }
    _broken = !(width > 0 && height > 0);
    if (_broken) {
        _document.reset();
        LogError("The picture " + _name + " is not an SVG file with a size");
    } else {
        _size = Vec2(width, height);
    }
}

}  // namespace engine

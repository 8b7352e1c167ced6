#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

using cairo_t = struct _cairo;          // NOLINT(bugprone-reserved-identifier)
using RsvgHandle = struct _RsvgHandle;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

/// The text of an SVG file, parsed. It belongs to the thread that parsed it.
class SvgDocument {
public:
    struct Parsed;
    /// The document, or what is wrong with the text.
    static Parsed Parse(std::string_view text);

    /// The width and height that it gives itself.
    Vec2 Size() const { return _size; }
    /// Stretches it over `area`, y down.
    void Render(cairo_t* cairo, const Rect& area) const;

private:
    SvgDocument(std::shared_ptr<RsvgHandle> handle, Vec2 size) : _handle(std::move(handle)), _size(size) {}

    std::shared_ptr<RsvgHandle> _handle;
    Vec2 _size;
};

struct SvgDocument::Parsed {
    std::optional<SvgDocument> document;
    /// Without a document: what follows "The picture <name>" in a message.
    std::string problem;
};

}  // namespace engine

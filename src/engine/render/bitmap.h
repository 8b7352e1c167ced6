#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

/// Pixels as premultiplied 0xAARRGGBB, the top row first. Transparent when new.
class Bitmap : public Object {
public:
    explicit Bitmap(IntVec2 size) : _size(size), _pixels(static_cast<size_t>(size.x) * size.y) {}

    IntVec2 Size() const { return _size; }
    std::span<uint32_t> Pixels() { return _pixels; }
    std::span<const uint32_t> Pixels() const { return _pixels; }
    uint32_t& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
    const uint32_t& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
    /// With straight alpha.
    Color ColorAt(int x, int y) const;

    void Paint(const std::function<void(cairo_t*)>& paint);
    /// Pixel for pixel, its first pixel at `corner` of what `cairo` draws on.
    void PaintOnto(cairo_t* cairo, IntVec2 corner) const;
    bool WritePng(const std::filesystem::path& file) const;

private:
    IntVec2 _size;
    std::vector<uint32_t> _pixels;
};

void SetSourceColor(cairo_t* cairo, Color color);
void AddRoundedRect(cairo_t* cairo, const Rect& rect, float radius);

}  // namespace engine

#pragma once

#include "engine/render/draw_list.h"

union pixman_image;

namespace engine {

/// Paints draw lists without a GPU, smoothly filtered and only where something changed.
class SoftwarePainter {
public:
    /// Repaints the `damage` of opaque 0xFFRRGGBB pixels whose rows lie `pitch` pixels apart.
    void Paint(const DrawList& list, const std::vector<Rect>& damage, uint32_t* pixels, int pitch);

private:
    void PaintBitmap(const DrawItem& item, pixman_image* target);

    /// Room for a tinted copy of one item's pixels.
    std::vector<uint32_t> _tinted;
};

}  // namespace engine

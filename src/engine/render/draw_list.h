#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

/// A piece of a bitmap, or a plain rectangle, laid onto the target. All in pixels, y down.
struct DrawItem {
    /// Null for a rectangle of the tint.
    std::shared_ptr<const Bitmap> bitmap;
    /// In whole pixels.
    Rect source;
    /// From the bitmap's pixels to the target's.
    Affine transform;
    /// The whole pixels that it may touch.
    Rect bounds;
    Color tint;
    /// It covers whole pixels upright, so its edges are not blended with what lies beside them.
    bool snapped = false;

    bool operator==(const DrawItem&) const = default;
};

/// One frame, from the back to the front.
struct DrawList {
    IntVec2 size{0};
    Color background;
    std::vector<DrawItem> items;
};

/// The parts of the target that differ between two frames; empty when they look the same.
std::vector<Rect> Damage(const DrawList& before, const DrawList& after);

}  // namespace engine

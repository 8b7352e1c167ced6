#pragma once

#include "engine/base/math.h"

namespace engine {

/// Where a node lies in its parent, y up. Every node is a rectangle; most nodes of the board have
/// parents without a size, and for them the anchored position is simply the local one.
struct Placement {
    /// Fractions of the parent's rectangle. When they differ, the node stretches with its parent.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    /// The fraction of the node's own rectangle that is its position, and the centre of turning and scaling.
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    /// The size, less the distance between the anchors.
    Vec2 sizeDelta{0};
    Vec2 scale{1};
    /// Degrees counter-clockwise.
    float rotation = 0;

    Vec2 SizeIn(const Rect& parent) const { return parent.Size() * (anchorMax - anchorMin) + sizeDelta; }
    Rect RectIn(const Rect& parent) const { return Rect::FromSize(-SizeIn(parent) * pivot, SizeIn(parent)); }
    Vec2 AnchorIn(const Rect& parent) const { return parent.At(anchorMin + (anchorMax - anchorMin) * pivot); }
    Affine TransformIn(const Rect& parent) const {
        return Affine::Place(AnchorIn(parent) + anchoredPosition, rotation, scale);
    }

    bool operator==(const Placement&) const = default;
};

}  // namespace engine

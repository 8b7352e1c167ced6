#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Kavrin {

/// A touch area that follows its node's position and scale. Its left and bottom edges are inside,
/// and areas that only touch do not intersect.
class RectEx : public engine::Component {
public:
    /// In the world.
    engine::Rect GetRect() const;
    bool IsHitTest(engine::Vec2 point) const { return GetRect().Contains(point); }
    bool IsContainsPoint(engine::Vec2 point) const { return IsHitTest(point); }
    bool IsIntersect(const RectEx& other) const { return IsIntersectRect(other.GetRect()); }
    bool IsIntersectRect(const engine::Rect& rect) const { return GetRect().Overlaps(rect); }
    bool IsNone() const { return false; }
    engine::Vec2 GetRandomPos() const;
    float GetScaleRatio() const;

    void SetSize(float width, float height);
    engine::Vec2 ScaleTouch() const { return _scaleTouch; }
    void SetScaleTouch(engine::Vec2 scale) { _scaleTouch = scale; }

    static constexpr engine::Color OUTLINE_COLOR{1, 0.92156863f, 0.015686275f};
    /// What a design tool is to outline in that colour, if the layout asks for it. The game never draws it.
    std::optional<engine::Rect> DebugOutline() const {
        return _showDebug ? std::optional(GetRect()) : std::nullopt;
    }

    void Describe(engine::Fields& fields) override;

private:
    float _width = 0;
    float _height = 0;
    engine::Vec2 _offset{0};
    engine::Vec2 _scaleTouch{1};
    bool _showDebug = false;
};

}  // namespace Kavrin

namespace RectTranformExtension {

/// Whether the pointer is inside the node's rectangle.
bool IsHitTest(const engine::Node& node);

}  // namespace RectTranformExtension

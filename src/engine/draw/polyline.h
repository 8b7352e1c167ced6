#pragma once

#include <vector>

#include "engine/draw/graphic.h"

namespace engine {

/// A line with round ends through a list of points.
class Polyline : public Graphic {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(const std::vector<Vec2>& points) { SetVisibleValue(_points, points); }
    void SetWidth(float width) { SetWidth(width, width); }
    /// A line that swells or thins from its first point to its last.
    void SetWidth(float start, float end) {
        SetVisibleValue(_width, start);
        SetVisibleValue(_taper, end - start);
    }
    void SetLoop(bool loop) { SetVisibleValue(_loop, loop); }
    /// Whether points and width are in world units rather than the node's.
    void SetWorldSpace(bool worldSpace) { SetVisibleValue(_worldSpace, worldSpace); }

    void Draw(Brush& brush) const override;
    void Describe(Fields& fields) override;

private:
    std::vector<Vec2> _points;
    float _width = 0.1f;
    float _taper = 0;
    bool _loop = false;
    bool _worldSpace = false;
};

}  // namespace engine

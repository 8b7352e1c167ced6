#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
class Polyline;
}

namespace PlayableAds::Tutorial {

/// The scribble that crosses out a pair: a zigzag of nine strokes along its row or its column.
class DrawLineComponent : public engine::Component {
public:
    /// Plans the strokes over two cells, given by their centres in the world. Nothing shows yet.
    void StartDraw(engine::Vec2 begin, engine::Vec2 end);
    /// Draws them one after another.
    void DrawLine();

    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    engine::Routine DrawLineGradually();

    engine::Handle<engine::Polyline> _lineRenderer;
    /// Seconds for each stroke.
    float _timeToDraw = 0.1f;
    std::vector<engine::Vec2> _points;
};

}  // namespace PlayableAds::Tutorial

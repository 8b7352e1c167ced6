#pragma once

#include "engine/scene/component.h"

namespace engine {
class Polyline;
}

namespace PlayableAds::Tutorial {

/// A circle about its node as a pen would draw it, left a little open.
class DrawCircle : public engine::Component {
public:
    /// Over `speed` seconds; at once for 0.
    void StartDraw(float speed);
    void ClearDraw();

    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    /// Without time to draw it finishes at once.
    engine::Routine DrawCircleGradually(float timeToDraw);
    void ShowArc(int count, float offset) const;

    engine::Handle<engine::Polyline> _lineRenderer;
    int _vertexCount = 40;
    float _radius = 0.6f;
    engine::RoutineHandle _drawing;
};

}  // namespace PlayableAds::Tutorial

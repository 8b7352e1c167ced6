/*
 * Draws an open arc that grows from frame to frame. StartDraw replaces the running routine, which
 * works out from the elapsed time how many points are due and has ShowArc rebuild the whole line.
 */
#include "playable/tutorial/stage_one/draw_circle.h"

#include <numbers>

#include "engine/base/frame_time.h"
#include "engine/base/random.h"
#include "engine/draw/polyline.h"
#include "engine/layout/binding.h"

namespace PlayableAds::Tutorial {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float THINNEST = 0.1f;
constexpr float THICKEST = 0.17f;

}  // namespace

REGISTER_COMPONENT(DrawCircle);

void DrawCircle::Describe(engine::Fields& fields) {
    fields("lineRenderer", _lineRenderer)("vertexCount", _vertexCount)("radius", _radius);
}

void DrawCircle::OnStart() {
    auto& random = engine::Global<engine::Random>();
    const float startWidth = random.Range(THINNEST, THICKEST);
    const float endWidth = random.Range(THINNEST, THICKEST);
    _lineRenderer->SetWorldSpace(false);
    _lineRenderer->SetWidth(startWidth, endWidth);
}

void DrawCircle::StartDraw(float speed) {
    // Two routines at once would overwrite each other's points.
    _drawing.Stop();
    _drawing = StartRoutine(DrawCircleGradually(speed));
}

void DrawCircle::ClearDraw() {
    // Stopped before the points are cleared, or the next frame would draw them again.
    _drawing.Stop();
    _lineRenderer->SetPoints({});
}

engine::Routine DrawCircle::DrawCircleGradually(float timeToDraw) {
    // In radians, and picked once for each drawing, so the start of the arc stays put while it
    // grows.
    const auto offset = static_cast<float>(engine::Global<engine::Random>().Range(0, 2));
    float elapsed = 0;
    while (elapsed < timeToDraw) {
        ShowArc(static_cast<int>(elapsed / timeToDraw * _vertexCount) + 1, offset);
        elapsed += engine::Time().delta;
        co_await engine::NextFrame();
    }
    // With 40 vertices, 39 points span 38 steps of 9 degrees, or 342, which leaves a gap of 18.
    ShowArc(_vertexCount - 1, offset);
}

void DrawCircle::ShowArc(int count, float offset) const {
    std::vector<engine::Vec2> points;
    for (int index = 0; index < count; ++index) {
        const float angle = index * 2 * PI / _vertexCount + PI / 2 - offset;
        points.push_back(_radius * engine::Vec2(std::cos(angle), std::sin(angle)));
    }
    _lineRenderer->SetPoints(points);
}

}  // namespace PlayableAds::Tutorial

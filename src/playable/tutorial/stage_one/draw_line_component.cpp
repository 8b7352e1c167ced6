/*
 * Plans a zigzag over two cells and then draws it stroke by stroke. StartDraw only stores the
 * corner points, so it must come before DrawLine, which does nothing while there are none. The
 * routine then moves the last point of the line from corner to corner.
 */
#include "playable/tutorial/stage_one/draw_line_component.h"

#include "engine/base/frame_time.h"
#include "engine/base/random.h"
#include "engine/draw/polyline.h"
#include "engine/layout/binding.h"

namespace PlayableAds::Tutorial {
namespace {

using engine::Vec2;

constexpr float WIDTH = 0.15f;
constexpr int PASSES = 5;
// How far the scribble reaches beyond the cells' centres.
constexpr float REACH = 0.8f;
constexpr float PASS_GAP = 0.4f;
constexpr float JITTER = 0.1f;

float Jitter() {
    return engine::Global<engine::Random>().Range(-JITTER, JITTER);
}

}  // namespace

REGISTER_COMPONENT(DrawLineComponent);

void DrawLineComponent::Describe(engine::Fields& fields) {
    fields("lineRenderer", _lineRenderer)("timeToDraw", _timeToDraw);
}

void DrawLineComponent::OnStart() {
    _lineRenderer->SetWidth(WIDTH);
}

void DrawLineComponent::StartDraw(Vec2 begin, Vec2 end) {
    _lineRenderer->SetPoints({});
    _points.clear();
    // Taking the minimum and maximum lets the cells come in either order. Centres at y 0 and 1
    // give strokes from -0.8 to 1.8.
    const engine::Rect area = engine::Rect{glm::min(begin, end), glm::max(begin, end)}.Grown(REACH);
    const Vec2 upper = begin.y > end.y ? begin : end;
    for (int pass = 0; pass < PASSES; ++pass) {
        // Runs through -0.8, -0.4, 0, 0.4 and 0.8, which centres the passes on the cells.
        const float across = pass * PASS_GAP - REACH;
        if (begin.y != end.y) {
            _points.emplace_back(upper.x + across + Jitter(), area.max.y);
            _points.emplace_back(upper.x + across + Jitter(), area.min.y);
        } else {
            // Both passes and returns are strokes: five passes add ten points, and the four links
            // between them slant back to the left edge.
            _points.emplace_back(area.min.x, upper.y - across + Jitter());
            _points.emplace_back(area.max.x, upper.y - across + Jitter());
        }
    }
}

void DrawLineComponent::DrawLine() {
    if (_points.empty()) return;
    _lineRenderer->SetPoints({_points.front()});
    if (GetNode().IsActiveInHierarchy()) StartRoutine(DrawLineGradually());
}

engine::Routine DrawLineComponent::DrawLineGradually() {
    std::vector<Vec2> drawn{_points.front()};
    for (size_t next = 1; next < _points.size(); ++next) {
        // The doubled point becomes the moving tip, while the one before it stays as the corner.
        drawn.push_back(drawn.back());
        float elapsed = 0;
        while (elapsed < _timeToDraw) {
            drawn.back() = engine::Lerp(_points[next - 1], _points[next], elapsed / _timeToDraw);
            _lineRenderer->SetPoints(drawn);
            elapsed += engine::Time().delta;
            co_await engine::NextFrame();
        }
        // The last frame falls short of the corner, so the tip is set on it exactly before the
        // next stroke starts there.
        drawn.back() = _points[next];
    }
    _lineRenderer->SetPoints(drawn);
}

}  // namespace PlayableAds::Tutorial

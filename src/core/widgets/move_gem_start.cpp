/*
 * Steers a gem from waypoint to waypoint, one step per frame. OnEnable resets the progress and the
 * speed but not the gem's place or scale, so a second run starts from wherever the gem was left.
 */
#include "core/widgets/move_gem_start.h"

#include "core/tween/tween_extensions.h"
#include "core/utils/vector_ext.h"
#include "engine/base/frame_time.h"
#include "engine/layout/binding.h"

namespace {

constexpr float SHRINK_PER_FRAME = 0.015f;
constexpr float SPEED_GAIN = 300;

}  // namespace

REGISTER_COMPONENT(MoveGemStart);

void MoveGemStart::Describe(engine::Fields& fields) {
    fields("waypointGameOjects", waypointGameOjects)("_speed", _speed)("_gem", _gem);
    fields("_rotSpeed", _rotSpeed)("_rotPos", _rotPos);
}

void MoveGemStart::OnEnable() {
    _currentWaypoint = 0;
    _currentSpeed = _speed;
}

void MoveGemStart::MoveBadgeWithWaypoint() {
    if (!_gem || _currentWaypoint >= waypointGameOjects.size()) return;
    const float frameTime = engine::Time().delta;
    // A fixed amount per frame, whatever the frame's length: a gem at 1 is sent towards 0.985.
    Sorbel::TweenExtensions::DOScale(*_gem, _gem->LocalScale().x - SHRINK_PER_FRAME, frameTime);
    const engine::Vec2 goal = waypointGameOjects[_currentWaypoint]->LocalPosition();
    if (Vector2Ext::StepTowards(*_gem, goal, _currentSpeed * frameTime)) {
        ++_currentWaypoint;
        // With a `_speed` of 500 the first three legs run at 500, 800 and 1100.
        _currentSpeed += SPEED_GAIN;
    }
}

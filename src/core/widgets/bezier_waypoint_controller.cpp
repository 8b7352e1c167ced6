/*
 * Runs a badge through a hop, a growth and a flight. OnStart starts the tweens, and OnUpdate
 * watches the scale they produce: once it reaches TAKE_OFF_SCALE, each frame moves the badge
 * towards the current waypoint. Passing the last waypoint raises the event and destroys the
 * component.
 */
#include "core/widgets/bezier_waypoint_controller.h"

#include <glm/trigonometric.hpp>

#include "core/events/event_dispatch.h"
#include "core/utils/vector_ext.h"
#include "engine/base/frame_time.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"

namespace tween = engine::tween;

namespace {

struct Hop {
    float tiltDegrees;
    float y;
};

constexpr std::array HOPS{Hop{-50, -62}, Hop{5, 1}};
constexpr float TILT_SECONDS = 0.2f;
constexpr float HOP_SECONDS = 0.15f;
constexpr float GROWN_SCALE = 1.55f;
constexpr float GROW_SECONDS = 0.7f;
// Must stay below GROWN_SCALE, or the growth may never trigger the flight. Being a little below,
// it lets the badge leave while it is still growing.
constexpr float TAKE_OFF_SCALE = 1.5f;
constexpr float FLYING_SCALE = 0.7f;
constexpr float SHRINK_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(BezierWaypointController);

void BezierWaypointController::Describe(engine::Fields& fields) {
    fields("waypointGameOjects", waypointGameOjects)("_speed", _speed);
    fields("endPoint", _endPoint)("_rotSpeed", _rotSpeed);
}

std::vector<engine::Vec2> BezierWaypointController::GetPath() const {
    std::vector<engine::Vec2> path;
    path.reserve(waypointGameOjects.size());
    for (const auto& waypoint : waypointGameOjects) path.push_back(waypoint->Position());
    return path;
}

void BezierWaypointController::OnStart() {
    _currentWaypoint = 0;
    JumpBadge();
}

void BezierWaypointController::JumpBadge() {
    engine::Node& badge = GetNode();
    const engine::Sequence jump(badge);
    for (const Hop& hop : HOPS) {
        // A badge that tips over backwards looks shorter.
        const float height = badge.LocalScale().y * std::cos(glm::radians(hop.tiltDegrees));
        // The scale is read while the sequence is being built, before any tween has run, so both
        // heights derive from the starting one: from 1 they are about 0.64 and 0.996.
        jump.Append(tween::ScaleY(badge, height, TILT_SECONDS))
            .Join(tween::LocalMoveY(badge, hop.y, HOP_SECONDS));
    }
    jump.Append(tween::Scale(badge, GROWN_SCALE, GROW_SECONDS));
    // Started only on completion, so that the shrinking does not fight the growth over the same
    // scale.
    jump.OnComplete([&badge] { tween::Scale(badge, FLYING_SCALE, SHRINK_SECONDS); });
}

void BezierWaypointController::MoveBadgeWithWaypoint() {
    if (_currentWaypoint >= waypointGameOjects.size()) return;
    // Local places, which match the badge's own only because the waypoints share its parent.
    // GetPath answers world places instead.
    const engine::Vec2 goal = waypointGameOjects[_currentWaypoint]->LocalPosition();
    // At most one waypoint is passed per frame, and what is left of the step is not carried over
    // to the next.
    if (Vector2Ext::StepTowards(GetNode(), goal, _speed * engine::Time().delta)) ++_currentWaypoint;
}

void BezierWaypointController::OnUpdate() {
    // Remembered, because the badge shrinks again before it may have reached a first waypoint.
    _hasTakenOff = _hasTakenOff || GetNode().LocalScale().x >= TAKE_OFF_SCALE;
    if (_hasTakenOff) MoveBadgeWithWaypoint();
    // With no waypoints this falls through on the first update, without waiting for the take-off.
    if (_currentWaypoint < waypointGameOjects.size()) return;
    Kavrin::EventDispatch::RaiseEvent(Kavrin::EventDefines::MOVE_BADGE_TO_LEVEL);
    Destroy();
}

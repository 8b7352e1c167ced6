#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

/// Makes a badge jump and fly through waypoints, its siblings, in straight lines. On arrival it raises
/// "MoveBadgeToLevel" and removes itself. Disabled, it only holds a path.
class BezierWaypointController : public engine::Component {
public:
    std::vector<engine::Handle<engine::Node>> waypointGameOjects;

    /// The waypoints' places in the world.
    std::vector<engine::Vec2> GetPath() const;
    void JumpBadge();
    /// One frame of flight.
    void MoveBadgeWithWaypoint();

    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;

    float _speed = 0;
    /// A layout may set these two; the flight does not depend on them.
    engine::Handle<engine::Node> _endPoint;
    float _rotSpeed = 10;

    std::size_t _currentWaypoint = 0;
    bool _hasTakenOff = false;
};

#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Each time it is enabled, flies a gem through waypoints, its siblings: faster after every one, and
/// a little smaller every frame.
class MoveGemStart : public engine::Component {
public:
    std::vector<engine::Handle<engine::Node>> waypointGameOjects;

    /// One frame of flight.
    void MoveBadgeWithWaypoint();
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnUpdate() override { MoveBadgeWithWaypoint(); }

    float _speed = 0;
    engine::Handle<engine::Node> _gem;
    /// A layout may set these two; the flight does not depend on them.
    float _rotSpeed = 10;
    engine::Handle<engine::Node> _rotPos;

    std::size_t _currentWaypoint = 0;
    float _currentSpeed = 0;
};

#pragma once

#include "data/types/game_mode.h"
#include "engine/scene/component.h"

class BadgeScaleOverTime;
class LevelNode;

/// Carries a collected badge to its node on the journey map or the event strip, and lands it there.
class BadgeFlight : public engine::Component {
public:
    /// Starts the flight of the badge just won in that kind of play.
    void PlayBadgeEffect(GamePlay gamePlay);
    bool IsBadgeVisible() const;
    /// Whether the badge that is flying, or has just landed, is an event's.
    bool IsEventBadge() const { return _isEventBadge; }
    bool IsEventBadgeMoving() const { return IsMovingBadge && _isEventBadge; }

    void Describe(engine::Fields& fields) override;

    /// From the start of the flight until the badge has settled.
    bool IsMovingBadge = false;

private:
    void OnCreate() override;
    void Land();
    void Arrive();
    const LevelNode* TargetNode() const;

    engine::Handle<BadgeScaleOverTime> _badge;
    /// For a won level with an odd number.
    engine::Handle<BadgeScaleOverTime> _oddLevelBadge;
    engine::Handle<engine::Node> _badgeRoot;

    /// Empty unless one is on its way.
    engine::Handle<BadgeScaleOverTime> _flying;
    bool _isEventBadge = false;
};

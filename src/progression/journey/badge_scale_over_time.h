#pragma once

#include <vector>

#include "engine/draw/image.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

/// A badge that flies from the collect dialog towards the map, and raises "MoveBadgeToLevel" when it is
/// near. At rest it is inactive and has opacity 0.
class BadgeScaleOverTime : public engine::Component {
public:
    /// The scale at which it is as large as the badge on a node.
    static constexpr float LANDED_SCALE = 0.48f;

    void SetBadge(const engine::Picture& picture);
    /// From its parent's position.
    void Fly();
    /// Ends the flight where it is, so that the landing can take over.
    void LeavePath() { _pathTween.Kill(); }
    void Rest();
    bool IsVisible() const { return _group->Alpha() != 0; }

    void Describe(engine::Fields& fields) override;

private:
    void Descend();

    engine::Handle<engine::CanvasGroup> _group;
    engine::Handle<engine::Image> _imgBadge;
    engine::Handle<engine::Image> _sdfGlow;
    engine::Handle<engine::Image> _sdfShadow;
    float _badgeShadowDistance = 0;
    /// In the parent's units.
    std::vector<engine::Vec2> _path;
    float _pathDuration = 1;
    float _delay = 0.6f;
    bool _oddLevelBadge = false;
    engine::Tween _pathTween;
};

/*
 * Runs a badge's flight as two overlapping stages: the path carries the node, and a delayed
 * descent fades the glow, draws in the shadow, shrinks the badge and announces its approach. Fly
 * first undoes what the last flight left behind, so the same badge can be used again. Only the
 * path's tween is kept, so stopping it leaves the descent running.
 */
#include "progression/journey/badge_scale_over_time.h"

#include "core/events/event_dispatch.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"

namespace tween = engine::tween;

REGISTER_COMPONENT(BadgeScaleOverTime);

namespace {

constexpr float ODD_LEVEL_DELAY = 0.75f;
constexpr float DESCENT_GLOW = 0.365f;

void AnnounceApproach() {
    Kavrin::EventDispatch::RaiseEvent(Kavrin::EventDefines::MOVE_BADGE_TO_LEVEL);
}

}  // namespace

void BadgeScaleOverTime::Describe(engine::Fields& fields) {
    fields("_group", _group)("_imgBadge", _imgBadge)("_sdfGlow", _sdfGlow)("_sdfShadow", _sdfShadow);
    fields("_badgeShadowDistance", _badgeShadowDistance)("_path", _path)("_pathDuration", _pathDuration);
    fields("_delay", _delay)("OddLevelBadge", _oddLevelBadge);
}

void BadgeScaleOverTime::SetBadge(const engine::Picture& picture) {
    _imgBadge->SetPicture(picture);
    _sdfShadow->SetPicture(picture);
}

void BadgeScaleOverTime::Fly() {
    engine::Node& node = GetNode();
    node.SetLocalPosition({0, 0});
    node.SetLocalScale(1);
    _sdfGlow->SetAlpha(1);
    _sdfShadow->GetNode().SetLocalPosition({0, -_badgeShadowDistance});
    _group->SetAlpha(1);
    node.SetActive(true);

    std::vector<engine::Vec2> points;
    points.reserve(_path.size());
    // Converted once, at the start: if the parent moves during the flight, the path does not
    // follow.
    for (const engine::Vec2& point : _path) points.push_back(node.Parent()->LocalToWorld(point));
    _pathTween = tween::Path(node, std::move(points), _pathDuration, tween::PathType::CatmullRom)
                     .SetEase(engine::Ease::InOutSine);
    tween::Delay(*this, _oddLevelBadge ? ODD_LEVEL_DELAY : _delay, [this] { Descend(); });
}

void BadgeScaleOverTime::Descend() {
    // What is left of the path when the descent starts, so _delay has to be shorter than
    // _pathDuration. With the defaults 1 and 0.6 it is 0.4 s: the glow is gone after 0.28 s, while
    // the shadow takes 0.8 s and closes only after the path has ended.
    const float seconds = _pathDuration - _delay;
    _sdfGlow->SetAlpha(DESCENT_GLOW);
    tween::Fade(*_sdfGlow, 0, 0.7f * seconds);
    tween::LocalMoveY(_sdfShadow->GetNode(), 0, 2 * seconds);
    if (_oddLevelBadge) {
        tween::Scale(GetNode(), LANDED_SCALE, 0.5f);
        // Halfway through the shrink: 0.75 s and 0.25 s make 1 s from the start.
        tween::Delay(*this, 0.25f, AnnounceApproach);
    } else {
        // The shrink is centred on the path's end. With 0.4 s left it waits 0.325 s and lasts 0.15
        // s, from 0.925 s to 1.075 s of the flight, and the approach is announced as it finishes.
        tween::Scale(GetNode(), LANDED_SCALE, 0.15f).SetDelay(seconds - 0.075f).OnComplete(AnnounceApproach);
    }
}

void BadgeScaleOverTime::Rest() {
    _group->SetAlpha(0);
    GetNode().SetActive(false);
}

/*
 * Moves a node between its resting place and points off the screen. Creation records the resting
 * place; Show puts the node outside and slides it back there after the delay, while Hide picks a
 * way out by its type. Reports go through the view, which clears its callback as it runs it, so
 * reporting twice is harmless.
 */
#include "core/transitions/ui_transition_move.h"

#include "core/transitions/ui_view.h"
#include "engine/base/screen.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"

using engine::Vec2;
namespace tween = engine::tween;

REGISTER_COMPONENT(UITransitionMove);

void UITransitionMove::Describe(engine::Fields& fields) {
    UITransition::Describe(fields);
    fields("showType", showType)("hideType", hideType);
    fields("_targetPos", _targetPos)("_delay", _delay)("_isHideAtShow", _isHideAtShow);
}

void UITransitionMove::OnCreate() {
    // Recorded before the node can be switched off, as every slide in ends here.
    _initPos = GetNode().LocalPosition();
    _isInited = true;
    if (_isHideAtShow) GetNode().SetActive(false);
}

void UITransitionMove::Show() {
    // Before creation _initPos is still zero and would be the wrong goal.
    if (!_isInited) return;
    GetNode().SetActive(true);
    if (showType == ShowType::FromTarget) {
        ReportShown();
        return;
    }
    // Placed outside before the delay, so that it does not stand in view while waiting.
    GetNode().SetLocalPosition(OffScreenStart());
    tween::Delay(*this, _delay, [this] { SlideIn(); });
}

// Only the axis of travel changes. On a screen 1080 high, a node 100 high starts at y -200 from
// the bottom or 1180 from the top.
Vec2 UITransitionMove::OffScreenStart() const {
    const Vec2 at = GetNode().LocalPosition();
    const Vec2 size = GetNode().Size();
    const Vec2 screen = engine::Screen().Size();
    switch (showType) {
        case ShowType::FromBottom: return {at.x, -2 * size.y};
        case ShowType::FromTop: return {at.x, screen.y + size.y};
        case ShowType::FromRight: return {2 * size.x + screen.x, at.y};
        default: return {-2 * size.x, at.y};
    }
}

void UITransitionMove::SlideIn() {
    const engine::Tween slide =
        tween::LocalMove(GetNode(), _initPos, DurationShow).SetEase(EaseShow).Link(*this);
    slide.OnComplete([this] { ReportShown(); });
    if (showType != ShowType::FromBottom && showType != ShowType::FromTop) return;

    // The custom curve replaces EaseShow for vertical slides only.
    if (!CustomEase.IsEmpty()) slide.SetEase(CustomEase);
    // An overshooting slide counts as shown where it turns back.
    const float forward = showType == ShowType::FromBottom ? 1 : -1;
    // From the bottom, heights of 50, 60 and 58 report at the third, where the step of -2 is no
    // longer forward. A step of zero counts too. The last height is shared through a pointer
    // because the lambda cannot change its own captures.
    slide.OnUpdate([this, forward, lastY = std::make_shared<float>(GetNode().Position().y)] {
        const float y = GetNode().Position().y;
        if ((y - std::exchange(*lastY, y)) * forward <= 0) ReportShown();
    });
}

void UITransitionMove::Hide() {
    if (hideType == HideType::ToRight) {
        GetNode().SetActive(false);
    } else {
        tween::Delay(*this, _delay, [this] { SlideOut(); });
    }
}

void UITransitionMove::SlideOut() {
    engine::Node& node = GetNode();
    engine::Tween slide;
    if (hideType != HideType::ToTarget) {
        // Upwards for all three types: 1280 for a node 100 high on a screen of 1080.
        slide = tween::LocalMoveY(node, 2 * node.Size().y + engine::Screen().Size().y, DurationHide);
        slide.OnComplete([this] { ReportHidden(); });
    } else if (_targetPos) {
        // Move aims at the target's Position, whereas the return afterwards uses the recorded
        // local one.
        slide = tween::Move(node, _targetPos->Position(), DurationHide);
        slide.OnComplete([this] { GetNode().SetLocalPosition(_initPos); });
    }
    slide.SetEase(EaseHide).Link(*this);
}

void UITransitionMove::HideWithoutAnim() {
    if (hideType == HideType::ToTarget || hideType == HideType::ToRight) return;
    // Three screen heights up, with x kept; the report follows at once, without the delay.
    GetNode().SetLocalPosition({GetNode().LocalPosition().x, 3 * engine::Screen().Size().y});
    ReportHidden();
}

void UITransitionMove::ReportShown() const {
    if (ViewParent) ViewParent->InvokeActionOnShow();
}

void UITransitionMove::ReportHidden() const {
    if (ViewParent) ViewParent->InvokeActionOnHide();
}

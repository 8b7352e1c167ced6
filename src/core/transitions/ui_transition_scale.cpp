/*
 * Scales a node up from zero to show it and back to zero to hide it, each after the same delay.
 * The full scale is recorded at creation, and the view's callback runs when the scaling ends.
 */
#include "core/transitions/ui_transition_scale.h"

#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"

namespace tween = engine::tween;

REGISTER_COMPONENT(UITransitionScale);

void UITransitionScale::Describe(engine::Fields& fields) {
    UITransition::Describe(fields);
    fields("_delay", _delay)("_isHideAtShow", _isHideAtShow)("_useDefaultSettings", _useDefaultSettings);
    fields("AnimationCurve", AnimationCurve)("UseCustomCurve", UseCustomCurve);
}

void UITransitionScale::OnCreate() {
    // Overrides the durations and eases set in the fields; switch it off for those to count.
    if (_useDefaultSettings) {
        DurationShow = DurationHide = 0.5f;
        EaseShow = engine::Ease::OutBack;
        EaseHide = engine::Ease::InBack;
    }
    _initScale = GetNode().LocalScale();
    if (_isHideAtShow) GetNode().SetActive(false);
}

// Nothing here resets _isHide.
void UITransitionScale::ForceHide() {
    _isHide = true;
    GetNode().SetActive(false);
}

void UITransitionScale::Show() {
    if (_isHide) return;
    // Switched on before it is flattened: a node that starts off learns its full scale only now.
    GetNode().SetActive(true);
    GetNode().SetLocalScale(0);
    tween::Delay(*this, _delay, [this] {
        tween::Scale(GetNode(), _initScale, DurationShow).SetEase(EaseShow).Link(*this).OnComplete([this] {
            RunShowAction();
        });
    });
}

void UITransitionScale::Hide() {
    tween::Delay(*this, _delay, [this] {
        const engine::Tween shrink = tween::Scale(GetNode(), 0, DurationHide).SetEase(EaseHide).Link(*this);
        // Set after EaseHide, which it replaces.
        if (UseCustomCurve) shrink.SetEase(AnimationCurve);
        shrink.OnComplete([this] {
            // The callback runs while the node is still active; the node is switched off after it.
            RunHideAction();
            GetNode().SetActive(false);
        });
    });
}

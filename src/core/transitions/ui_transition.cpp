/*
 * Describes the timing and easing fields that transitions share, and runs the callbacks of the
 * view they belong to.
 */
#include "core/transitions/ui_transition.h"

#include "core/transitions/ui_view.h"
#include "engine/assets/fields.h"

void UITransition::Describe(engine::Fields& fields) {
    fields("DurationShow", DurationShow)("DurationHide", DurationHide);
    fields("EaseShow", EaseShow)("EaseHide", EaseHide)("CustomEase", CustomEase);
}

// Copies are called, because a callback may replace itself.

void UITransition::RunShowAction() const {
    // Without a view the action is empty and nothing runs.
    if (const engine::Action action = ViewParent ? ViewParent->OnShowAction : nullptr) action();
}

void UITransition::RunHideAction() const {
    if (const engine::Action action = ViewParent ? ViewParent->OnHideAction : nullptr) action();
}

/*
 * Passes show and hide requests from a view to its transitions, and keeps a list in which enabled
 * views can be found by name. At creation a view collects the transitions and makes itself their
 * parent, which is how they reach its callbacks later.
 */
#include "core/transitions/ui_view.h"

#include <algorithm>

#include "engine/layout/binding.h"

namespace Kavrin::UITransitionScene {

REGISTER_COMPONENT(UIView);

void UIView::Describe(engine::Fields& fields) {
    fields("ViewName", ViewName);
}

void UIView::OnCreate() {
    for (UITransition* transition : GetNode().GetAllInChildren<UITransition>(engine::Search::All)) {
        transition->ViewParent = this;
        _uiTransitions.emplace_back(transition);
    }
}

void UIView::OnEnable() {
    UIViewManager::Instance().AddView(*this);
}

void UIView::OnDisable() {
    // Existing may answer null, and then there is no list to leave.
    if (UIViewManager* manager = UIViewManager::Existing()) manager->RemoveView(*this);
}

void UIView::Tell(void (UITransition::*operation)()) {
    for (const auto& transition : _uiTransitions) {
        // A transition can be destroyed before its view, so each handle is checked.
        if (transition) (*transition.*operation)();
    }
}

void UIView::Show() {
    Tell(&UITransition::Show);
}

void UIView::Hide(bool animate) {
    Tell(animate ? &UITransition::Hide : &UITransition::HideWithoutAnim);
}

void UIView::InvokeActionOnShow() {
    // Emptied before the call, so a new callback set by the running one survives.
    if (const engine::Action action = std::exchange(OnShowAction, {})) action();
}

void UIView::InvokeActionOnHide() {
    if (const engine::Action action = std::exchange(OnHideAction, {})) action();
}

// Durations of 0.3 and 0.5 give 0.5, and no transitions give 0. Delays are not counted.
float UIView::GetTotalTimeForAnim(bool show) const {
    float longest = 0;
    for (const auto& transition : _uiTransitions) {
        if (transition)
            longest = std::max(longest, show ? transition->DurationShow : transition->DurationHide);
    }
    return longest;
}

void UIViewManager::RemoveView(UIView& view) {
    const auto found = std::ranges::find(_listView, &view, &engine::Handle<UIView>::Get);
    if (!_isDestroying && found != _listView.end()) _listView.erase(found);
}

UIView* UIViewManager::GetView(std::string_view name) const {
    // Among views of the same name, the one enabled earliest wins.
    const auto found =
        std::ranges::find_if(_listView, [&](const auto& view) { return view && view->ViewName == name; });
    return found == _listView.end() ? nullptr : found->Get();
}

}  // namespace Kavrin::UITransitionScene

/*
 * Turns pointer events into a pressed look and a click. WouldAnswer decides whether a press or a
 * click takes effect.
 */
#include "engine/ui/button.h"

#include "engine/layout/binding.h"
#include "engine/ui/canvas_group.h"

namespace engine {

REGISTER_COMPONENT(Button);

// The walk starts at the button's own node, so a CanvasGroup beside it counts too, while a
// disabled group is passed over.
bool Button::WouldAnswer() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const auto* group = node->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return _interactable && IsActiveAndEnabled();
}

void Button::Click() {
    if (!WouldAnswer()) return;
    // Subclasses act first, so by the time OnClick's handlers run a Toggle has already flipped.
    OnClicked();
    OnClick();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    SetVisibleValue(_pressed, WouldAnswer());
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    SetVisibleValue(_pressed, false);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    Click();
}

void Button::OnPointerEnter(const PointerEvent& /*event*/) {
    SetVisibleValue(_pressed, WouldAnswer());
}

void Button::OnPointerExit(const PointerEvent& /*event*/) {
    SetVisibleValue(_pressed, false);
}

void Button::Describe(Fields& fields) {
    fields("interactable", _interactable)("pressedScale", _pressedScale)("disabledAlpha", _disabledAlpha);
}

}  // namespace engine

/*
 * Scales from the size noted at creation rather than the current one, so repeated presses do not
 * add up.
 */
#include "core/widgets/tween_button_ui.h"

#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"

namespace {

constexpr float PRESSED_SCALE = 0.8f;
constexpr float SCALE_SECONDS = 0.2f;

}  // namespace

REGISTER_COMPONENT(TweenButtonUI);

void TweenButtonUI::OnCreate() {
    _scale = GetNode().LocalScale();
}

void TweenButtonUI::OnPointerDown(const engine::PointerEvent& /*event*/) {
    ScaleBy(PRESSED_SCALE);
}

void TweenButtonUI::ScaleBy(float factor) {
    const auto* button = GetNode().Get<engine::Button>();
    if (!button || !button->IsInteractable()) return;
    // The old tween goes first, or a quick release would leave two of them writing one scale.
    ReleaseAnimationTween();
    _animationTween = engine::tween::Scale(GetNode(), _scale * factor, SCALE_SECONDS);
}

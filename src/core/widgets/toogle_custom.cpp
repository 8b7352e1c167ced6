/*
 * Connects the node's Toggle to a tween, so that a change of its value resizes the bar; without a
 * Toggle nothing is connected, though SetupSlider can still be called directly.
 */
#include "core/widgets/toogle_custom.h"

#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/toggle.h"

REGISTER_COMPONENT(ToogleCustom);

void ToogleCustom::Describe(engine::Fields& fields) {
    fields("toggleImg", toggleImg)("offPosition", offPosition)("onPosition", onPosition);
}

void ToogleCustom::OnCreate() {
    if (auto* toggle = GetNode().Get<engine::Toggle>()) {
        toggle->OnValueChanged.Connect(*this, [this](bool on) { SetupSlider(on); });
    }
}

void ToogleCustom::SetupSlider(bool isOnSound) const {
    constexpr float BAR_HEIGHT = 28.78f;
    constexpr float SLIDE_SECONDS = 0.25f;
    // The tween takes both dimensions, so the fixed height is restated.
    engine::tween::SizeDelta(*toggleImg, {isOnSound ? onPosition : offPosition, BAR_HEIGHT}, SLIDE_SECONDS);
}

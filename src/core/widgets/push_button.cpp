/*
 * Turns a held pointer into repeated signals: the press starts a routine, and the release stops
 * it.
 */
#include "core/widgets/push_button.h"

#include "engine/layout/binding.h"

REGISTER_COMPONENT(PushButton);

void PushButton::Describe(engine::Fields& fields) {
    fields("PushAndHoldDelay", PushAndHoldDelay)("RepeatPushAndHold", RepeatPushAndHold);
    fields("PushAndHoldRepeatInterval", PushAndHoldRepeatInterval);
}

void PushButton::OnPointerDown(const engine::PointerEvent& /*event*/) {
    OnPush();
    StartRoutine(HoldIE());
}

engine::Routine PushButton::HoldIE() const {
    // With both times at 0.1, OnPush comes at 0 and OnPushAndHold at about 0.1, 0.2 and so on.
    co_await engine::WaitSeconds(PushAndHoldDelay);
    OnPushAndHold();
    // Read again after each signal, so clearing it during a wait still lets one more through.
    while (RepeatPushAndHold) {
        co_await engine::WaitSeconds(PushAndHoldRepeatInterval);
        OnPushAndHold();
    }
}

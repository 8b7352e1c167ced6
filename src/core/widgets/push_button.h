#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

/// A button that answers at the press and goes on answering while it is held.
class PushButton : public engine::Component, public engine::PointerHandler {
public:
    engine::Signal<> OnPush;
    engine::Signal<> OnPushAndHold;
    float PushAndHoldDelay = 0.1f;
    bool RepeatPushAndHold = true;
    float PushAndHoldRepeatInterval = 0.1f;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& /*event*/) override { StopAllRoutines(); }
    void Describe(engine::Fields& fields) override;

private:
    engine::Routine HoldIE() const;
};

/*
 * Passes the engine's pointer calls on as OnTrigger and measures the drag frame by frame. The
 * begin sets the starting point, OnUpdate takes the movement from there, and MeasureSpeed divides
 * it by the frame's time.
 */
#include "core/input/custom_input.h"

#include "engine/base/frame_time.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/layout/binding.h"

using engine::PointerEvent;
using engine::Vec2;

REGISTER_COMPONENT(CustomInput);

Vec2 CustomInput::GetPointerScreenSpacePosition() {
    const auto& input = engine::Global<engine::Input>();
    return input.IsTouching() ? input.Position() : Vec2(0);
}

Vec2 CustomInput::GetPointerWorldPosition() {
    return engine::ScreenToWorld(GetPointerScreenSpacePosition());
}

void CustomInput::OnPointerDown(const PointerEvent& event) {
    // Listeners run before the flag changes, so during PointerDown IsPressed() still reports the
    // earlier state.
    OnTrigger(Trigger::PointerDown, event);
    _isPressed = true;
}

void CustomInput::OnPointerUp(const PointerEvent& event) {
    OnTrigger(Trigger::PointerUp, event);
    _isPressed = false;
}

void CustomInput::OnBeginDrag(const PointerEvent& event) {
    OnTrigger(Trigger::BeginDrag, event);
    _isDragging = true;
    _dragAcceleration = {0, 0};
    _dragLastPointerPosition = engine::ScreenToWorld(event.position);
}

void CustomInput::OnEndDrag(const PointerEvent& event) {
    OnTrigger(Trigger::EndDrag, event);
    MeasureSpeed();
    _isDragging = false;
}

void CustomInput::OnUpdate() {
    if (!_isDragging) return;
    const Vec2 pointer = GetPointerWorldPosition();
    // The exchange stores the new point and yields the old one: from x 3 to x 5 is a movement of
    // 2, which in a frame of 0.5 seconds makes a speed of 4.
    _dragTickDeltaPosition = pointer - std::exchange(_dragLastPointerPosition, pointer);
    MeasureSpeed();
}

void CustomInput::MeasureSpeed() {
    const float frameTime = engine::Time().delta;
    _dragAcceleration = frameTime > 0 ? _dragTickDeltaPosition / frameTime : Vec2(0);
}

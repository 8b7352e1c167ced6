#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

/// Follows one drag over its node's rectangle, in world units. Presses also reach the tiles beneath.
/// The values of a drag stay readable until the next one begins.
class CustomInput : public engine::Component, public engine::PointerHandler, public engine::DragHandler {
public:
    enum class Trigger { PointerDown, PointerUp, BeginDrag, Drag, EndDrag };

    /// Raised for each of those, before it is acted on.
    engine::Signal<Trigger, const engine::PointerEvent&> OnTrigger;
    /// The mouse wheel's notches.
    engine::Signal<engine::Vec2> OnWheel;

    bool IsPressed() const { return _isPressed; }
    bool IsDragging() const { return _isDragging; }
    /// The movement during the last frame.
    engine::Vec2 DragTickDeltaPosition() const { return _dragTickDeltaPosition; }
    /// A velocity, despite its name: units per second.
    engine::Vec2 DragAcceleration() const { return _dragAcceleration; }
    engine::Vec2 DragDeltaPositionFromOffset() const { return {0, 0}; }

    /// The screen's origin while nothing touches it.
    static engine::Vec2 GetPointerScreenSpacePosition();
    static engine::Vec2 GetPointerWorldPosition();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override { OnTrigger(Trigger::Drag, event); }
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnScroll(const engine::PointerEvent& event) override { OnWheel(event.delta); }
    bool SharesPresses() const override { return true; }

private:
    void OnUpdate() override;
    void MeasureSpeed();

    bool _isPressed = false;
    bool _isDragging = false;
    engine::Vec2 _dragLastPointerPosition{0};
    engine::Vec2 _dragTickDeltaPosition{0};
    engine::Vec2 _dragAcceleration{0};
};

#pragma once

#include "engine/base/math.h"

namespace engine {

struct PointerEvent {
    /// Screen pixels from the bottom left.
    Vec2 position{0};
    /// Since the last event; for the wheel, its notches.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

// A component that derives from one of these makes its node's rectangle take the pointer. An event goes
// to the topmost node under the pointer, or to its nearest ancestor that has a handler of that kind.
// The release and the end of a drag reach the handlers that saw the press, even if switched off since.

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Pressed and released on it, with no ancestor's drag in between.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    /// The held pointer comes onto it or leaves it.
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    virtual void OnScroll(const PointerEvent& /*event*/) {}
    /// Whether a press on it also reaches the Collider beneath, as on the board's drag surface.
    virtual bool SharesPresses() const { return false; }
};

}  // namespace engine

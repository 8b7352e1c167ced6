#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
}

/// The tap area of a tile: passes on what the Collider on the same node reports, one press at a time.
class ColliderEventTrigger : public engine::Component {
public:
    engine::Signal<> OnPointerPress;
    engine::Signal<> OnPointerRelease;
    /// Every frame while the press is held.
    engine::Signal<> OnPointerDrag;
    engine::Signal<> OnPointerEnter;
    engine::Signal<> OnPointerOver;
    engine::Signal<> OnPointerExit;
    /// Another collider begins or ceases to overlap this one.
    engine::Signal<engine::Collider&> OnTriggerEnter_2D;
    engine::Signal<engine::Collider&> OnTriggerExit_2D;

    /// Drops every subscription. A press that is held still has to be released before the next counts.
    void ReleaseEvents();
    /// Switches the collider.
    void SetInteractable(bool en);
    void InvokeOnPress() const { OnPointerPress(); }

private:
    void OnCreate() override;
    void OnFixedUpdate() override;

    bool _isPressed = false;
    std::vector<engine::Handle<engine::Collider>> _overlapping;
};

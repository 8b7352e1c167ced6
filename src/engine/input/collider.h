#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// Makes its node's rectangle pressable in the world. The topmost enabled collider under the pointer gets
/// the press, unless something of the interface that does not share presses lies above it.
class Collider : public Component {
public:
    Signal<> OnPress;
    /// To the collider that was pressed, even if it has been switched off since.
    Signal<> OnRelease;
    /// Every frame while that press is held.
    Signal<> OnDrag;
    /// The held pointer comes onto it, is over it (every frame), leaves it.
    Signal<> OnEnter;
    Signal<> OnOver;
    Signal<> OnExit;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/input/collider.h"
#include "engine/input/pointer_handler.h"

namespace engine {

/// Follows one press from down to up and tells the handlers and the collider that it concerns.
class PointerRouter {
public:
    void Press(Vec2 position);
    /// Every later frame of the press.
    void Hold(Vec2 position);
    void Release(bool mayClick);
    static void Scroll(Vec2 position, Vec2 notches);

private:
    using Handlers = std::vector<Handle<Component>>;

    void FollowDrag();
    void Hover(Node* node, Collider* collider);

    PointerEvent _event;
    Handlers _pressed;
    Handlers _dragged;
    bool _dragging = false;
    bool _inside = false;
    Handle<Collider> _pressedCollider;
    Handle<Collider> _hoveredCollider;
};

}  // namespace engine

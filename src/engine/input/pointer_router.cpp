/*
 * Turns the positions of one press into calls on handlers and colliders. Press captures the
 * handler lists and the collider under the pointer, Hold compares each new position with them, and
 * Release empties that state again. A moved frame goes through Hover, which pairs the enter and
 * exit calls, and then FollowDrag, which decides when the press becomes a drag. Every hook is
 * called through a Send, which skips empty handles and runs the hook inside RunLogged.
 */
#include "engine/input/pointer_router.h"

#include "engine/base/log.h"
#include "engine/input/hit_test.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Screen pixels that the pointer may slip before a press becomes a drag.
constexpr float DRAG_THRESHOLD = 24;

template <class Handler>
void Send(const std::vector<Handle<Component>>& handlers, void (Handler::*hook)(const PointerEvent&),
          const PointerEvent& event) {
    for (const auto& handler : handlers) {
        // The cast to a reference throws on a component that is no Handler, so a list must come
        // from HandlersFor with the same handler type.
        if (handler) RunLogged([&] { (dynamic_cast<Handler&>(*handler).*hook)(event); });
    }
}

void Send(const Handle<Collider>& collider, Signal<> Collider::*signal) {
    if (collider) RunLogged([&] { ((*collider).*signal)(); });
}

// The first handler stands for its whole list: two lists have the same target when their first
// handlers sit on one node. Release and Hover test for null before they compare, as two empty
// lists would otherwise count as equal.
const Node* NodeOf(const std::vector<Handle<Component>>& handlers) {
    return !handlers.empty() && handlers.front() ? &handlers.front()->GetNode() : nullptr;
}

}  // namespace

void PointerRouter::Press(Vec2 position) {
    const HitTest::Hit hit = HitTest().At(position);
    _event = {position, {0, 0}, position};
    _pressed = HandlersFor<PointerHandler>(hit.node);
    _dragged = HandlersFor<DragHandler>(hit.node);
    _pressedCollider = hit.collider;

    // Needs the new _pressed, with which it compares the node. With _inside still false, a press
    // on a handler sends OnPointerEnter before OnPointerDown.
    Hover(hit.node, hit.collider);
    Send(_pressed, &PointerHandler::OnPointerDown, _event);
    Send(_pressedCollider, &Collider::OnPress);
    Send(_hoveredCollider, &Collider::OnOver);
}

void PointerRouter::Hold(Vec2 position) {
    // Taken before the old position is overwritten: from (10, 10) to (13, 10) the delta is (3, 0).
    _event.delta = position - _event.position;
    _event.position = position;
    // A resting pointer skips the hit test and keeps its hover, but OnDrag and OnOver below still
    // go out on every call.
    if (_event.delta != Vec2(0)) {
        const HitTest::Hit hit = HitTest().At(position);
        Hover(hit.node, hit.collider);
        FollowDrag();
    }
    Send(_pressedCollider, &Collider::OnDrag);
    Send(_hoveredCollider, &Collider::OnOver);
}

void PointerRouter::Release(bool mayClick) {
    // Looked up again: something may have come between the finger and the button since the press.
    const bool clicks =
        mayClick && NodeOf(_pressed) &&
        NodeOf(HandlersFor<PointerHandler>(HitTest().At(_event.position).node)) == NodeOf(_pressed);
    // The lists leave the members before a hook runs, so the calls below walk over locals that a
    // nested call into the router cannot change.
    const Handlers pressed = std::exchange(_pressed, {});
    const Handlers dragged = std::exchange(_dragged, {});

    Send(pressed, &PointerHandler::OnPointerUp, _event);
    if (clicks) Send(pressed, &PointerHandler::OnPointerClick, _event);
    if (std::exchange(_dragging, false)) Send(dragged, &DragHandler::OnEndDrag, _event);
    if (std::exchange(_inside, false)) Send(pressed, &PointerHandler::OnPointerExit, _event);
    Send(std::exchange(_pressedCollider, nullptr), &Collider::OnRelease);
    Send(std::exchange(_hoveredCollider, nullptr), &Collider::OnExit);
}

void PointerRouter::Scroll(Vec2 position, Vec2 notches) {
    Send(HandlersFor<DragHandler>(HitTest().At(position).node), &DragHandler::OnScroll,
         {position, notches, position});
}

void PointerRouter::FollowDrag() {
    if (!_dragging) {
        // Measured straight from where the press began, not along the path: a slip of (14, 14) is
        // about 19.8 pixels and stays a press, one of (0, 24) starts the drag.
        if (_dragged.empty() || glm::distance(_event.position, _event.pressPosition) < DRAG_THRESHOLD) return;
        _dragging = true;
        // A list that starts to scroll takes the press away from the button in it.
        if (NodeOf(_pressed) != NodeOf(_dragged))
            Send(std::exchange(_pressed, {}), &PointerHandler::OnPointerUp, _event);
        Send(_dragged, &DragHandler::OnBeginDrag, _event);
    }
    // The frame that starts a drag sends OnBeginDrag and OnDrag, both with the same event.
    Send(_dragged, &DragHandler::OnDrag, _event);
}

void PointerRouter::Hover(Node* node, Collider* collider) {
    const bool inside = NodeOf(_pressed) && NodeOf(HandlersFor<PointerHandler>(node)) == NodeOf(_pressed);
    if (std::exchange(_inside, inside) != inside) {
        Send(_pressed, inside ? &PointerHandler::OnPointerEnter : &PointerHandler::OnPointerExit, _event);
    }
    if (_hoveredCollider.Get() == collider) return;
    // The member already holds the new collider while the old one hears OnExit. Over empty space
    // the new one is null and only the exit is sent.
    Send(std::exchange(_hoveredCollider, collider), &Collider::OnExit);
    Send(_hoveredCollider, &Collider::OnEnter);
}

}  // namespace engine

#pragma once

#include "engine/base/signal.h"
#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace engine {

/// Moves a larger child, `content`, within its own rectangle by drag, inertia and the wheel.
/// Put a Mask beside it to clip the content.
class ScrollView : public Component, public DragHandler {
public:
    bool horizontal = false;
    bool vertical = true;
    /// How far a drag may pull the content away from each edge; it springs back when let go.
    Insets pullRoom;
    /// Raised when the content has moved, with the new normalized position.
    Signal<Vec2> OnScrolled;
    Signal<> OnDragBegan;
    Signal<> OnDragEnded;

    Node& Content() const;
    void SetContent(Node& content);
    /// Per axis, 0 shows the content's left or bottom end and 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { _velocity = {0, 0}; }
    bool IsDragging() const { return _dragging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;
    Rect ContentRect() const;
    /// How far the content can travel on each axis.
    Vec2 Range() const;
    /// Moves it as far as its ends allow.
    void MoveContent(Vec2 offset);

    Handle<Node> _content;
    Vec2 _velocity{0};
    Vec2 _draggedThisFrame{0};
    Vec2 _reportedPosition{0};
    /// The part of `pullRoom` that is open just now.
    float _slack = 0;
    bool _dragging = false;
};

}  // namespace engine

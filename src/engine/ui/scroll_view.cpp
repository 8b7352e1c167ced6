/*
 * Moves the content inside the view, in the view's local space. Drag, wheel, glide and
 * SetNormalizedPosition all pass through MoveContent, which clamps the move to the content's ends
 * plus whatever pull room is open. Once a frame OnLateUpdate measures the drag's speed or, after
 * release, glides and closes the pull room, then reports a change of position.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/frame_time.h"
#include "engine/draw/camera.h"
#include "engine/layout/binding.h"

namespace engine {
namespace {

constexpr float WHEEL_STEP = 220;
/// The part of the speed that is left after a second.
constexpr float GLIDE_DECAY = 0.06f;
constexpr float SLOWEST_GLIDE = 20;
constexpr float SPRING_BACK_SECONDS = 0.15f;

}  // namespace

REGISTER_COMPONENT(ScrollView);

Node& ScrollView::Content() const {
    return *_content;
}

void ScrollView::SetContent(Node& content) {
    _content = content;
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 travelled = GetNode().LocalRect().min - ContentRect().min;
    // The floor avoids dividing by zero when there is nothing to scroll. Content 300 high in a
    // view of 100 has a range of 200, so 50 travelled is 0.25.
    return glm::clamp(travelled / glm::max(Range(), 1e-3f), 0.f, 1.f);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    StopMovement();
    MoveContent(GetNode().LocalRect().min - Range() * position - ContentRect().min);
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    _dragging = true;
    _slack = 1;
    StopMovement();
    OnDragBegan();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const auto local = [this](Vec2 pixel) { return GetNode().WorldToLocal(ScreenToWorld(pixel)); };
    // Both ends are converted to local units, so the offset suits the view's own scale.
    const Vec2 offset = local(event.position) - local(event.position - event.delta);
    _draggedThisFrame += offset;
    MoveContent(offset);
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    _dragging = false;
    OnDragEnded();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    StopMovement();
    // A plain wheel has one axis, and moves a strip that only scrolls sideways too.
    MoveContent(WHEEL_STEP * (vertical ? -event.delta : Vec2(event.delta.y - event.delta.x, 0)));
}

void ScrollView::Describe(Fields& fields) {
    fields("content", _content)("horizontal", horizontal)("vertical", vertical);
}

void ScrollView::OnLateUpdate() {
    if (!_content) return;
    const float delta = Time().unscaledDelta;
    const Vec2 dragged = std::exchange(_draggedThisFrame, Vec2(0));
    if (_dragging) {
        _velocity = Lerp(_velocity, dragged / delta, 0.4f);
    } else {
        _slack = Clamp01(_slack - delta / SPRING_BACK_SECONDS);
        // Raising to the power of the frame time makes the glide lose speed alike at any frame
        // rate.
        _velocity *= std::pow(GLIDE_DECAY, delta);
        if (glm::length(_velocity) < SLOWEST_GLIDE) StopMovement();
        // Called even at zero speed: as _slack shrinks, the clamp inside is what draws pulled
        // content back.
        MoveContent(_velocity * delta);
    }
    if (std::exchange(_reportedPosition, _content->AnchoredPosition()) != _content->AnchoredPosition()) {
        OnScrolled(NormalizedPosition());
    }
}

Rect ScrollView::ContentRect() const {
    return (GetNode().WorldTransform().Inverse() * _content->WorldTransform()).Bounds(_content->LocalRect());
}

Vec2 ScrollView::Range() const {
    return glm::max(ContentRect().Size() - GetNode().Size(), 0.f);
}

void ScrollView::MoveContent(Vec2 offset) {
    if (!_content || GetNode().WorldTransform().Determinant() == 0) return;
    const Rect view = GetNode().LocalRect();
    const Rect content = ContentRect();
    // Content that is smaller than the view rests where its pivot says.
    const Vec2 spare = glm::max(view.Size() - content.Size(), 0.f) * _content->GetPlacement().pivot;
    const Vec2 highest = view.min + spare;
    // With the view at 0 to 100 and content 300 high, content.min may lie from -200 to 0. Open
    // slack widens that: pullRoom.top lowers the bottom limit, which shows a gap above.
    const Vec2 target =
        glm::clamp(content.min + offset, highest - Range() - _slack * Vec2(pullRoom.right, pullRoom.top),
                   highest + _slack * Vec2(pullRoom.left, pullRoom.bottom));
    // Multiplying by the two switches holds an axis that must not scroll.
    const Vec2 move = (target - content.min) * Vec2(horizontal, vertical);

    // Rounding must not keep a view at rest moving.
    constexpr float SMALLEST_MOVE = 0.02f;
    if (glm::length(move) < SMALLEST_MOVE) return;
    _content->SetAnchoredPosition(_content->AnchoredPosition() + move);
}

}  // namespace engine

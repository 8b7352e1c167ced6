/*
 * Polls the input on each update and turns it into hooks: a press inside the RectEx starts a
 * touch, and only then can moves, a release or a cancel follow. The derived classes answer with
 * signals or by moving the node.
 */
#include "core/input/touch_object_2d.h"

#include "engine/base/globals.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/layout/binding.h"

using engine::ScreenToWorld;
using engine::Vec2;

namespace Tamrix {

using MiniGames::TouchZone;

REGISTER_COMPONENT(TouchDrag);
REGISTER_COMPONENT(TouchHandle2D);
REGISTER_COMPONENT(TouchZone);

void TouchObject2D::Describe(engine::Fields& fields) {
    fields("_rectEx", _rectEx);
}

bool TouchObject2D::IsHit(Vec2 position) {
    if (!_rectEx) _rectEx = GetNode().Get<Kavrin::RectEx>();
    return _rectEx && _rectEx->IsHitTest(ScreenToWorld(position));
}

void TouchObject2D::OnUpdate() {
    const auto& input = engine::Global<engine::Input>();
    const Vec2 position = input.Position();
    // Moves come first, so a release at a new position is preceded by the move to it.
    if (_isTouchBegan && position != _lastTouchPosition) OnTouchMove(position);
    _lastTouchPosition = position;

    if (input.WentDown() && !_isTouchBegan) {
        _isTouchBegan = IsHit(position);
        if (_isTouchBegan) OnTouchBegan(position);
    } else if (input.WentUp() && _isTouchBegan) {
        _isTouchBegan = false;
        if (IsHit(position)) {
            OnTouchReleased(position);
        } else {
            OnTouchCancel(position);
        }
    }
}

void TouchDrag::OnTouchBegan(Vec2 position) {
    // Keeps the gripped point under the finger: a touch at 5 on a node at 3 gives 2, and moving to
    // 9 puts the node at 7.
    _touchOffset = ScreenToWorld(position) - GetNode().Position();
    Began(position);
}

void TouchDrag::OnTouchMove(Vec2 position) {
    GetNode().SetPosition(ScreenToWorld(position) - _touchOffset);
}

void TouchData::SetData(engine::Node& object, Vec2 worldPosition, Vec2 touchPosition) {
    *this = {object, worldPosition, touchPosition};
}

// The reference is to one reused member, so the next touch event overwrites what it shows.
const TouchData& TouchHandle2D::DataAt(Vec2 position) {
    _touchData.SetData(GetNode(), ScreenToWorld(position), position);
    return _touchData;
}

}  // namespace Tamrix

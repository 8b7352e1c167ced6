/*
 * Shrinks the button's node on a press and restores it just after the release, and shifts a list
 * of nodes by a fixed offset. The press sets `_hasPressed`, and the delayed recovery clears it. An
 * optional layout group is switched off in between.
 */
#include "core/widgets/move_with_button.h"

#include "core/tween/tween.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/layout_group.h"

namespace {

constexpr float PRESSED_SCALE = 0.9f;
constexpr float SCALE_SECONDS = 0.1f;

}  // namespace

REGISTER_COMPONENT(MoveWithButton);

void MoveWithButton::Describe(engine::Fields& fields) {
    Button::Describe(fields);
    fields("moveWithTextList", moveWithTextList)("moveDirection", moveDirection)("pixelAmount", pixelAmount);
    fields("_checkBtnPlayDaily", _checkBtnPlayDaily);
}

void MoveWithButton::OnPointerDown(const engine::PointerEvent& event) {
    Button::OnPointerDown(event);
    // Done even for a button that cannot be used, since the release switches the group on again in
    // either case.
    SetLayoutEnabled(false);
    if (!IsInteractable()) return;
    _hasPressed = true;
    ScaleButton(PRESSED_SCALE);
}

void MoveWithButton::OnPointerUp(const engine::PointerEvent& event) {
    Button::OnPointerUp(event);
    // On the framework's timer, because the click that follows may kill every tween.
    const auto recover = [this] {
        // Asks whether the press shrank the node, not whether the button can be used now, so a
        // button disabled during the press still grows back.
        if (std::exchange(_hasPressed, false)) ScaleButton(1);
        SetLayoutEnabled(true);
    };
    Sorbel::Tween::NextFrame(*this, recover, 1, true);
}

void MoveWithButton::ScaleButton(float scale) {
    engine::tween::Scale(GetNode(), scale, SCALE_SECONDS);
}

void MoveWithButton::SetLayoutEnabled(bool enabled) {
    auto* group = GetNode().Get<engine::LayoutGroup>();
    // Does nothing unless the layout has set the flag and the node has a group.
    if (_checkBtnPlayDaily && group) group->SetEnabled(enabled);
}

// A `pixel` of 10 gives (0, 10) for Up and (-10, 0) for Left.
engine::Vec2 MoveWithButton::GetAimPosition(Direction direction, int pixel) {
    switch (direction) {
        case Direction::Up: return {0, pixel};
        case Direction::Down: return {0, -pixel};
        case Direction::Left: return {-pixel, 0};
        case Direction::Right: return {pixel, 0};
    }
    return {0, 0};
}

void MoveWithButton::Nudge(engine::Vec2 offset) {
    // Adds to the present place, so each move needs one reset with the same direction and amount:
    // two moves of 10 and one reset leave the nodes 10 off.
    for (const auto& item : moveWithTextList) item->SetAnchoredPosition(item->AnchoredPosition() + offset);
}

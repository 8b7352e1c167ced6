#pragma once

#include <vector>

#include "engine/ui/button.h"

/// A button whose node shrinks while it is pressed, and whose contents can be nudged aside.
class MoveWithButton : public engine::Button {
public:
    enum class Direction { Up, Down, Left, Right };

    std::vector<engine::Handle<engine::Node>> moveWithTextList;
    Direction moveDirection = Direction::Up;
    int pixelAmount = 0;

    MoveWithButton() { SetPressedScale(1); }

    void ScaleButton(float scale);
    void MoveItemWithButton() { Nudge(GetAimPosition(moveDirection, pixelAmount)); }
    void ResetPosition() { Nudge(-GetAimPosition(moveDirection, pixelAmount)); }
    static engine::Vec2 GetAimPosition(Direction direction, int pixel);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void Describe(engine::Fields& fields) override;

private:
    void Nudge(engine::Vec2 offset);
    void SetLayoutEnabled(bool enabled);

    /// The node's LayoutGroup rests during a press.
    bool _checkBtnPlayDaily = false;
    bool _hasPressed = false;
};

#pragma once

#include "engine/scene/component.h"

class BoosterBar;

namespace Kavrin {

class TextBoxHint;

/// Nudges a player who has no pair left towards the Add button: after a long wait, or when Hint is tapped.
class AutoHintAddBooster : public engine::Component {
public:
    static constexpr float TIME_WAIT_SHOW_HINT = 180;

    void Reset();
    void CheckWaitForHint();
    void OnTouchAddButton();
    void OnTouchHintButton();

    TextBoxHint& HintTip() const { return *_textBoxHint; }
    TextBoxHint& AddRowTip() const { return *_textBoxAddRow; }

    void Describe(engine::Fields& fields) override;

private:
    enum class State { None, WaitForHint, InHint };

    void OnUpdate() override;
    void ShowTip(TextBoxHint& tip);

    engine::Handle<TextBoxHint> _textBoxHint;
    engine::Handle<TextBoxHint> _textBoxAddRow;
    engine::Handle<BoosterBar> _boosters;
    State _curState = State::None;
    float _curTime = 0;
};

}  // namespace Kavrin

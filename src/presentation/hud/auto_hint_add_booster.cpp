/*
 * Decides when to point a stuck player at the Add button. CheckWaitForHint starts the clock,
 * ShowTip ends the wait with a bubble and a punch of the button, and Reset clears both.
 */
#include "presentation/hud/auto_hint_add_booster.h"

#include "engine/base/frame_time.h"
#include "engine/layout/binding.h"
#include "presentation/hud/booster_bar.h"
#include "presentation/hud/text_box_hint.h"

namespace Kavrin {

REGISTER_COMPONENT(AutoHintAddBooster);

void AutoHintAddBooster::Describe(engine::Fields& fields) {
    fields("textBoxHint", _textBoxHint)("textBoxAddRow", _textBoxAddRow)("boosters", _boosters);
}

void AutoHintAddBooster::Reset() {
    _curState = State::None;
    _curTime = 0;
    _boosters->ResetAddScale();
    _textBoxHint->Hide();
    _textBoxAddRow->Hide();
}

void AutoHintAddBooster::CheckWaitForHint() {
    _curState = State::WaitForHint;
    _curTime = 0;
}

void AutoHintAddBooster::OnUpdate() {
    if (_curState != State::WaitForHint) return;
    // ShowTip leaves WaitForHint, so the bubble is opened once and the clock stops.
    if (_curTime > TIME_WAIT_SHOW_HINT) {
        ShowTip(*_textBoxAddRow);
    } else {
        _curTime += engine::Time().delta;
    }
}

void AutoHintAddBooster::OnTouchAddButton() {
    if (_curState != State::None) Reset();
}

void AutoHintAddBooster::OnTouchHintButton() {
    // After the full wait the clock stays above 180, so a tap no longer swaps in this tip.
    if (_curTime < TIME_WAIT_SHOW_HINT) ShowTip(*_textBoxHint);
}

void AutoHintAddBooster::ShowTip(TextBoxHint& tip) {
    _curState = State::InHint;
    tip.Show();
    _boosters->PunchAdd();
}

}  // namespace Kavrin

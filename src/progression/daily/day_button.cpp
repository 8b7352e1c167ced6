/*
 * Draws one calendar cell from two inputs, the state given to UpdateState and the progress stored
 * before it. UpdateState works out every mark and the number's colour anew from that pair.
 * Progress counts only while the cell is open, which keeps stars off locked and disabled days.
 */
#include "progression/daily/day_button.h"

#include "data/content/calendar_ref.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"

using CalendarRules::Progress;

REGISTER_COMPONENT(DayButton);

namespace {

constexpr float TINT_SECONDS = 0.2f;

}  // namespace

void DayButton::Describe(engine::Fields& fields) {
    Button::Describe(fields);
    fields("_goFull", _goFull)("_goProgress", _goProgress)("_goSelected", _goSelected);
    fields("_inProgressBG", _inProgressBG)("_inProgressBGSelected", _inProgressBGSelected);
    fields("_imgStarYellow", _imgStarYellow)("_txtDay", _txtDay);
}

void DayButton::SetDay(int day) {
    _day = day;
    _txtDay->SetText(day == NO_DAY ? "" : std::to_string(day));
    GetNode().SetId(day == NO_DAY ? "" : "day_" + std::to_string(day));
}

void DayButton::UpdateState(State state) {
    const bool selected = state == State::Selected;
    const bool open = selected || state == State::Unlocked;
    const bool playing = open && _progress == Progress::Playing;
    const bool done = open && _progress == Progress::Done;
    SetInteractable(open);
    _goFull->SetActive(done);
    _goProgress->SetActive(playing);
    // A selected day in progress has a background of its own, so the common selection mark gives
    // way to it.
    _goSelected->SetActive(selected && !playing);
    _inProgressBG->SetActive(playing && !selected);
    _inProgressBGSelected->SetActive(playing && selected);

    // On a star the number stays dark, selected or not.
    const CalendarRef& colors = CalendarRef::Ins();
    engine::Color color = open ? colors.NumberColorNormal : colors.NumberColorDisabled;
    if (selected && _progress == Progress::NotPlayed) color = colors.NumberColorSelected;
    // The running tint is stopped even if the colour already matches, since it would otherwise
    // carry on towards its old colour.
    _numberColorSeq.Kill();
    if (_txtDay->GetColor() != color) _numberColorSeq = engine::tween::Tint(*_txtDay, color, TINT_SECONDS);
}

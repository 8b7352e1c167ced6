/*
 * Fills the cell of one month: the caption from a term numbered by the month, the picture by
 * whether its record is completed, and the days won.
 */
#include "progression/daily/trophies/trophy.h"

#include "data/content/calendar_ref.h"
#include "data/records/daily_challenge_save.h"
#include "engine/base/format.h"
#include "engine/layout/binding.h"

REGISTER_COMPONENT(Trophy);

void Trophy::Describe(engine::Fields& fields) {
    fields("trophy", _trophy)("monthText", _monthText)("dayWin", _dayWin);
}

void Trophy::SwitchToMonth(int month, int year, int wins) {
    ChangeText("TXT_MONTH_" + std::to_string(month));
    ChangeTrophy(month, year);
    ChangeWinProgress(wins, month, year);
}

void Trophy::ChangeWinProgress(int wins, int month, int year) {
    // The year settles the length of February: 12 wins read "12/29" in 2024 and "12/28" in 2025.
    _dayWin->SetText(engine::Format("{0}/{1}", wins, engine::DateTime::DaysInMonth(year, month)));
}

void Trophy::ChangeTrophy(int month, int year) {
    const bool completed = DailyChallengeSave::Ins().GetOrCreateMonthYearChallenge(year, month).IsCompleted();
    _trophy->SetPicture(CalendarRef::Ins().GetTrophyImage(year, month, completed));
}

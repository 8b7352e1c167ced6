#include "progression/daily/trophies/trophy.h"

#include "data/content/calendar_ref.h"
#include "data/records/daily_challenge_save.h"
#include "engine/base/format.h"
#include "engine/layout/binding.h"

REGISTER_COMPONENT(Trophy);

void Trophy::Describe(engine::Fields& fields) {
    fields("trophy", _trophy)("monthText", _monthText)("dayWin", _dayWin);
}

void Trophy::SwitchToMonth(int month, int year) {
    const MonthYearChallenge& record = DailyChallengeSave::Ins().GetOrCreateMonthYearChallenge(year, month);
    _trophy->SetPicture(CalendarRef::Ins().GetTrophyImage(year, month, record.IsCompleted()));
    _monthText->SetTerm("TXT_MONTH_" + std::to_string(month));
    _dayWin->SetText(engine::Format("{0}/{1}", record.GetDaysCompletedChallenge(), record.DayMax));
}

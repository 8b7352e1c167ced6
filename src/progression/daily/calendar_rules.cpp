/*
 * Decides, apart from any view, which months and days the calendar may show, pick or play. Months
 * are compared by their first day, so the day and hour of a date never matter there. What was
 * played is read from the daily challenge save, which DefaultDay turns into a day to select and
 * ProgressOf into a star to draw.
 */
#include "progression/daily/calendar_rules.h"

#include <nlohmann/json.hpp>

#include "core/time/time_utils.h"
#include "data/config/game_config.h"
#include "data/content/calendar_ref.h"
#include "data/records/daily_challenge_save.h"

using engine::DateTime;
using Kavrin::TimeUtils::GetCurrentTime;

namespace CalendarRules {
namespace {

DateTime FirstOfMonth(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

}  // namespace

int GetMonthStartDay(int year, int month) {
    // DayOfWeek gives Sunday as 0, so the shift puts Monday first: a month starting on a Sunday
    // gives (0 + 6) % 7 = 6, the last column.
    return (DateTime(year, month, 1).DayOfWeek() + 6) % 7;
}

int GetTotalDaysOfMonth(int year, int month) {
    return DateTime::DaysInMonth(year, month);
}

bool IsSameMonthYear(DateTime a, DateTime b) {
    return FirstOfMonth(a) == FirstOfMonth(b);
}

bool IsValidDay(int day) {
    return day >= 1 && day <= 31;
}

bool IsValidMonthYear(int year, int month) {
    // Tested before the date is built, so a month such as 13 is refused here.
    if (!DateTime::IsValidDate(year, month, 1)) return false;
    const DateTime first(year, month, 1);
    return first >= DateTime(2022, 10, 1) && first <= GetCurrentTime();
}

bool CanPageBack(DateTime shown) {
    return FirstOfMonth(shown) > FirstOfMonth(CalendarRef::Ins().dateStartDailyChallenge);
}

bool CanPageForward(DateTime shown) {
    return FirstOfMonth(shown) < FirstOfMonth(GetCurrentTime());
}

int DefaultDay(int year, int month) {
    const auto& played = DailyChallengeSave::Ins().GetOrCreateMonthYearChallenge(year, month);
    // A result outside 1 to 31 counts as no open day and falls through to the lines below.
    if (const int open = played.GetLastDayNotCompleteChallenge(); IsValidDay(open)) return open;
    const DateTime today = GetCurrentTime();
    return IsSameMonthYear({year, month, 1}, today) ? today.Day() : GetTotalDaysOfMonth(year, month);
}

DayProgress ProgressOf(DateTime date) {
    const DailyChallengeData* day = DailyChallengeSave::Ins().GetChallengeData(date);
    if (!day) return {};
    // Tested before the board, so a completed day stays done whatever board it holds.
    if (day->IsCompleted) return {Progress::Done, 1};
    if (DailyChallengeData::GetBoardData(day->jDataCurrent).is_null()) return {};
    return {day->CheckWin() ? Progress::Done : Progress::Playing, day->ProgressPercent(), day->ScoreTarget};
}

bool NeedsVideo(DateTime date) {
    if (!Kavrin::GameConfig::IsMustShowAdsToPlayPreDaily() || date.Date() == GetCurrentTime().Date()) {
        return false;
    }
    const DailyChallengeData* day = DailyChallengeSave::Ins().GetChallengeData(date);
    // A lost game with even one point needs no video.
    return !day || (day->IsEndGame && day->ScoreAchieved == 0);
}

}  // namespace CalendarRules

#pragma once

#include "engine/base/date_time.h"

/// What the calendar shows and allows, apart from its look.
namespace CalendarRules {

enum class Progress { NotPlayed, Playing, Done };

struct DayProgress {
    Progress progress = Progress::NotPlayed;
    /// How much of the day's star is filled.
    float fill = 0;
    /// Of the game in progress.
    int target = -1;
};

/// The column of the month's first day; Monday is 0.
int GetMonthStartDay(int year, int month);
int GetTotalDaysOfMonth(int year, int month);
bool IsSameMonthYear(engine::DateTime a, engine::DateTime b);
bool IsValidDay(int day);
/// From October 2022 to the present month.
bool IsValidMonthYear(int year, int month);
bool CanPageBack(engine::DateTime shown);
bool CanPageForward(engine::DateTime shown);

/// The latest day, up to today, that is still to be won; else today, or a past month's last day.
int DefaultDay(int year, int month);
DayProgress ProgressOf(engine::DateTime date);
/// Where so configured, a day other than today that was never played, or lost without a point.
bool NeedsVideo(engine::DateTime date);

}  // namespace CalendarRules

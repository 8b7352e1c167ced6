#pragma once

#include <string>

#include "engine/base/date_time.h"

/// Dates in the player's language, in reading order and with Latin digits. Arabic months are terms.
namespace DateText {

/// "March"
std::string MonthName(int month);
/// "Mar"
std::string ShortMonthName(int month);
/// "05 Mar 26"; in Arabic the year leads: "26 مارس 05".
std::string DayMonthShortYear(engine::DateTime date);
/// The day of a month in a short line: "Mar 05" in English, "05 mars" in French; in Arabic the month leads
/// and the day has no leading zero: "مارس 5".
std::string ShortMonthDay(engine::DateTime date);
/// "05 Mar 2026"; in Arabic the year leads: "2026 مارس 05".
std::string DayShortMonthYear(engine::DateTime date);
/// A month's heading, "MARCH 2026"; in Arabic the year leads: "2026 مارس".
std::string MonthYearTitle(engine::DateTime date);

}  // namespace DateText

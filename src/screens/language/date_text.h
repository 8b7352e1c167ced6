#pragma once

#include <string>

#include "engine/base/date_time.h"

/// Dates in the player's language, in reading order and with Latin digits. Arabic months are terms.
namespace DateText {

/// "March"
std::string MonthName(int month);
/// "Mar"
std::string ShortMonthName(int month);
/// "05 Mar 26"
std::string DayMonthShortYear(engine::DateTime date);

}  // namespace DateText

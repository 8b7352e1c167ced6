#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

/// Fixed formats for dates, numbers and texts.
namespace StringConverter {

/// "05/03/26 14h07'", with a line break for the blank when `twoLine`.
std::string GetDateTimeString(engine::DateTime date, bool twoLine);
/// The same for milliseconds since 1970 UTC, in local time.
std::string GetDateTimeString(std::int64_t dateTime, bool twoLine);
/// "05/03/2026 14h07'"
std::string GetDateTimeString2(std::int64_t dateTime, bool twoLine);
/// "05/03/2026"
std::string GetDateString(engine::DateTime date);
/// "2026-03-05"
std::string GetDateString2(engine::DateTime date);
/// "2026-03-05" becomes "05-03-2026"; what has not three pieces stays.
std::string GetDateString3(const std::string& date);
/// "14:07 05/03/2026"
std::string GetDateHoursString(engine::DateTime date);
/// "00:01:05"
std::string ConvertToTime(double seconds);
/// "01:05", and with hours only when there are any.
std::string FormatTimeHours(int totalSeconds);

/// "15K" becomes "15000". Points and commas are dropped, not read.
std::string KBMtoNumber(std::string_view text);
/// Always downwards.
double Round(double number, int decimals);
/// For a text field of such numbers: the character if it may be typed, else 0.
char validateNumber(std::string_view text, int charIndex, char addedChar);

std::string AddThreeDotAfter(std::string_view text, int maxLen);
std::string UpperFirstChar(std::string_view s);
/// Escapes backslashes and double quotes.
std::string FormatStringForJson(std::string_view str);
/// Letters and digits of any script, blanks, "@" and "_".
bool IsOnlyCharOrNumberOrSpace(std::string_view text);
bool IsValidEmail(const std::string& emailString);
/// "player@mail.org" becomes "p****r@mail.org".
std::string MaskingEmailAddress(const std::string& email);

}  // namespace StringConverter

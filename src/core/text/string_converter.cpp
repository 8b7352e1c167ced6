/*
 * Turns dates, durations, numbers and typed text into strings, with free functions that keep no
 * state. The functions that take Unix milliseconds first pass through LocalTime, and the forms
 * with day and time then share DateAndTime. Durations share ClockText in the same way, so a change
 * to one of these helpers shows in several callers.
 */
#include "core/text/string_converter.h"

#include <cmath>
#include <regex>

#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/globals.h"
#include "engine/locale/culture.h"
#include "engine/locale/unicode.h"

using engine::DateTime;
using engine::Format;

namespace StringConverter {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr std::string_view THOUSANDS_SUFFIXES = "KMBT";
// No address is longer, and the limit bounds the depth to which the patterns below recurse.
constexpr std::size_t LONGEST_EMAIL = 320;

DateTime LocalTime(std::int64_t unixMilliseconds) {
    const auto& clock = engine::Service<engine::Clock>();
    // The zone is the difference between two clock readings taken a moment apart; rounding to
    // whole minutes removes that gap. The offset in force now is applied whatever date is given.
    const double zoneMinutes = std::round((clock.Now() - clock.UtcNow()).TotalMinutes());
    // floor drops the milliseconds towards the past on both sides of 1970: 1999 becomes second 1,
    // and -1 becomes second -1 rather than 0.
    return DateTime::UnixEpoch()
        .AddSeconds(std::floor(static_cast<double>(unixMilliseconds) / 1000))
        .AddMinutes(zoneMinutes);
}

std::string DateAndTime(DateTime date, int year, bool twoLine) {
    return Format("{0:D2}/{1:D2}/{2:D2}{3}{4:D2}h{5:D2}'", date.Day(), date.Month(), year,
                  twoLine ? "\n" : " ", date.Hour(), date.Minute());
}

// Hours do not wrap at a day: 3725 gives 01:02:05 and 90000 gives 25:00:00.
std::string ClockText(int seconds) {
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
}

}  // namespace

std::string GetDateTimeString(DateTime date, bool twoLine) {
    return DateAndTime(date, date.Year() % 100, twoLine);
}

std::string GetDateTimeString(std::int64_t dateTime, bool twoLine) {
    return GetDateTimeString(LocalTime(dateTime), twoLine);
}

std::string GetDateTimeString2(std::int64_t dateTime, bool twoLine) {
    const DateTime date = LocalTime(dateTime);
    // D2 sets only a minimum of digits, so the full year is printed as 2024, where
    // GetDateTimeString passes 24.
    return DateAndTime(date, date.Year(), twoLine);
}

std::string GetDateString(DateTime date) {
    return Format("{0:D2}/{1:D2}/{2}", date.Day(), date.Month(), date.Year());
}

std::string GetDateString2(DateTime date) {
    return Format("{0}-{1:D2}-{2:D2}", date.Year(), date.Month(), date.Day());
}

std::string GetDateString3(const std::string& date) {
    // Reverses three parts, so 2024-03-05 becomes 05-03-2024. Text without exactly two hyphens
    // does not match and comes back unchanged.
    return std::regex_replace(date, std::regex("^([^-]*)-([^-]*)-([^-]*)$"), "$3-$2-$1");
}

std::string GetDateHoursString(DateTime date) {
    return Format("{0:D2}:{1:D2} {2}", date.Hour(), date.Minute(), GetDateString(date));
}

std::string ConvertToTime(double seconds) {
    return ClockText(static_cast<int>(seconds));
}

std::string FormatTimeHours(int totalSeconds) {
    // The hour appears only when needed: 3599 gives 59:59 and 3600 gives 01:00:00.
    if (totalSeconds / HOUR != 0) return ClockText(totalSeconds);
    return Format("{0:D2}:{1:D2}", totalSeconds / MINUTE, totalSeconds % MINUTE);
}

std::string KBMtoNumber(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    // For text that is all blanks the search returns npos, which min cuts to the full length. In
    // the loop npos + 1 then wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(BLANKS)));
    std::string number;
    for (const char c : text.substr(0, text.find_last_not_of(BLANKS) + 1)) {
        if (const std::size_t rank = THOUSANDS_SUFFIXES.find(c); rank != std::string_view::npos) {
            // The position in the suffix list gives the zeros: K at 0 adds three, M at 1 adds six,
            // so 25M becomes 25000000.
            number.append(3 * (rank + 1), '0');
        } else if (c != '.' && c != ',') {
            number += c;
        }
    }
    return number;
}

// Goes down to the next step, never up: with one decimal 2.79 gives 2.7 and -2.71 gives -2.8.
double Round(double number, int decimals) {
    const double factor = std::pow(10, decimals);
    return std::floor(number * factor) / factor;
}

// Returns '\0' for a refused character. The accepted ones are the digits, separators and suffixes
// that KBMtoNumber handles.
char validateNumber(std::string_view /*text*/, int /*charIndex*/, char addedChar) {
    return std::string_view("0123456789.,KMBT").find(addedChar) == std::string_view::npos ? '\0' : addedChar;
}

std::string AddThreeDotAfter(std::string_view text, int maxLen) {
    const std::string kept(engine::FirstCharacters(text, maxLen));
    // A shorter byte size means something was cut, so text that just fits gets no dots. The dots
    // come on top of the limit: "abcdef" with 3 gives "abc...".
    return kept.size() < text.size() ? kept + "..." : kept;
}

std::string UpperFirstChar(std::string_view s) {
    const std::string_view first = engine::FirstCharacters(s, 1);
    // The first character may take several bytes, so the rest starts after its size and not at 1.
    // The fixed culture keeps the result independent of the device's language.
    return engine::Culture("en-US").ToUpper(first) + std::string(s.substr(first.size()));
}

std::string FormatStringForJson(std::string_view str) {
    std::string escaped;
    for (const char c : str) {
        // Marking each character in a single pass keeps the added backslashes from being escaped
        // again.
        if (c == '\\' || c == '"') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

bool IsOnlyCharOrNumberOrSpace(std::string_view text) {
    return !text.empty() && engine::IsAlphanumeric(text, " @_");
}

bool IsValidEmail(const std::string& emailString) {
    const std::string atom = "[a-z0-9!#$%&'*+/=?^_`{|}~-]+";
    const std::string label = "[a-z0-9]([a-z0-9-]*[a-z0-9])?";
    // Dots may stand only between atoms, so "a.b" is a valid local part and "a..b" is not. The
    // domain needs at least one dot, and a label cannot begin or end with a hyphen.
    const std::regex address(atom + "(\\." + atom + ")*@(" + label + "\\.)+" + label, std::regex::icase);
    return emailString.size() <= LONGEST_EMAIL && std::regex_match(emailString, address);
}

std::string MaskingEmailAddress(const std::string& email) {
    const std::regex localPart(R"(\w([\w.+%-]*)\w@)");
    // The iterator points into this string, so it must outlive the loop and stay unedited; the
    // stars go into the separate copy.
    const std::string searched = email.substr(0, LONGEST_EMAIL);
    std::string masked = email;
    for (std::sregex_iterator match(searched.begin(), searched.end(), localPart), end; match != end;
         ++match) {
        // Only the captured middle is replaced, so "sample@" becomes "s****e@". One star per byte
        // keeps the length, and with it the positions of later matches.
        masked.replace(match->position(1), match->length(1), match->length(1), '*');
    }
    return masked;
}

}  // namespace StringConverter

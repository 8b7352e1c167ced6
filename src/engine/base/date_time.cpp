/*
 * Implements calendar arithmetic on a single count of ticks, using std::chrono only to convert
 * between days and year, month and day. Results pass through FromTicks, which holds them between
 * year 1 and year 9999. Spans made from seconds are limited to about the same size, so adding one
 * to a date stays within 64 bits before that clamp. Parsing is stricter than construction: it
 * refuses impossible dates, where the constructor carries them over.
 */
#include "engine/base/date_time.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int LAST_YEAR = 9999;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days END_DAY = chrono::year(LAST_YEAR + 1) / 1 / 1;
// The last tick of year 9999, one short of the first day of year 10000.
constexpr int64_t MAX_TICKS = (END_DAY - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY - 1;

chrono::sys_days DayAt(int64_t ticks) {
    return FIRST_DAY + chrono::days(ticks / TimeSpan::TICKS_PER_DAY);
}

/// The digits at [start, start + length) as a number, or -1.
int NumberAt(std::string_view text, size_t start, size_t length) {
    // Being unsigned makes from_chars refuse a minus sign, so -1 can only mean failure. Stopping
    // early, as at the dash in "3-", fails too.
    unsigned number = 0;
    const char* end = text.data() + start + length;
    return std::from_chars(text.data() + start, end, number).ptr == end ? static_cast<int>(number) : -1;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto LIMIT = static_cast<double>(MAX_TICKS);
    // NaN needs its own case because clamp would pass it through to llround, which has no defined
    // result for it.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds * TICKS_PER_SECOND, -LIMIT, LIMIT))};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Only year and month are clamped. The day and the time are added as an offset, so 30 February
    // 2026 becomes 2 March.
    const chrono::sys_days first =
        chrono::year(std::clamp(year, 1, LAST_YEAR)) / std::clamp(month, 1, 12) / 1;
    *this = FromTicks((first - FIRST_DAY).count() * TimeSpan::TICKS_PER_DAY)
                .AddSeconds((day - 1.0) * 86400 + hour * 3600.0 + minute * 60.0 + second);
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime time;
    time._ticks = std::clamp<int64_t>(ticks, 0, MAX_TICKS);
    return time;
}

DateTime DateTime::Max() {
    return FromTicks(MAX_TICKS);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr size_t DATE_LENGTH = 10;
    constexpr size_t FULL_LENGTH = 19;
    // This check comes first because the fixed positions read below exist only in texts of these
    // two lengths.
    if (text.size() != DATE_LENGTH && text.size() != FULL_LENGTH) return std::nullopt;
    const int year = NumberAt(text, 0, 4);
    const int month = NumberAt(text, 5, 2);
    const int day = NumberAt(text, 8, 2);
    if (text[4] != '-' || text[7] != '-' || !IsValidDate(year, month, day)) return std::nullopt;
    if (text.size() == DATE_LENGTH) return DateTime(year, month, day);

    if ((text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':') return std::nullopt;
    const int hour = NumberAt(text, 11, 2);
    const int minute = NumberAt(text, 14, 2);
    const int second = NumberAt(text, 17, 2);
    // The minimum catches the -1 of a part that is not a number.
    if (std::min({hour, minute, second}) < 0 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

bool DateTime::IsValidDate(int year, int month, int day) {
    // The month is checked before DaysInMonth, which would clamp a wrong one instead of refusing
    // it.
    return year >= 1 && year <= LAST_YEAR && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

int DateTime::DaysInMonth(int year, int month) {
    const auto last = chrono::year(year) / std::clamp(month, 1, 12) / chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayAt(_ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(_ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayAt(_ticks)).day()));
}

int DateTime::DayOfYear() const {
    // Days() drops the time of day: 1 February at 18:00 is 31 whole days after the new year, hence
    // day 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(DayAt(_ticks)).c_encoding());
}

DateTime DateTime::AddMonths(int months) const {
    // Months are counted from year 0, so the limits 12 and LAST_YEAR * 12 + 11 are January of year
    // 1 and December of year 9999. One month after 31 January 2026 is index 24313: year 2026,
    // remainder 1, hence February, with the day cut to 28.
    const int64_t index =
        std::clamp<int64_t>(int64_t{Year()} * 12 + Month() - 1 + months, 12, LAST_YEAR * 12 + 11);
    const auto year = static_cast<int>(index / 12);
    const auto month = static_cast<int>(index % 12) + 1;
    // The constructor yields an unspecified kind and midnight, so both the kind and the time of
    // day are put back.
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(_kind) + TimeOfDay();
}

std::string DateTime::ToString() const {
    // Fractions of a second and the kind are not written, so Parse does not bring them back.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                       Second());
}

}  // namespace engine

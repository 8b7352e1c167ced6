/*
 * Reads the engine's clock and converts between its date values and seconds since 1970. Both
 * namespaces rest on one local-time source: the first takes its timestamp from the second, which
 * in turn takes the current time from the first. Only GetUnixTime reads UTC instead.
 */
#include "core/time/time_utils.h"

#include <array>

#include "data/content/calendar_ref.h"
#include "engine/base/clock.h"
#include "engine/base/globals.h"

using engine::DateTime;

namespace Kavrin::TimeUtils {

DateTime GetCurrentTime() {
    return engine::Service<engine::Clock>().Now();
}

double GetCurrentUnixTimestamp() {
    return Sorbel::TimeUtils::GetCurrentUnixTimestamp();
}

// Dividing whole ticks drops the fraction of a second.
int GetUnixTime() {
    const engine::TimeSpan sinceEpoch = engine::Service<engine::Clock>().UtcNow() - DEFAULT_DATE_UNIX;
    return static_cast<int>(sinceEpoch.ticks / engine::TimeSpan::TICKS_PER_SECOND);
}

// The shift is fixed and ignores the device's zone: 0 gives 07:00 on 1 January 1970.
DateTime GetDateTime(double seconds) {
    constexpr int ZONE_HOURS = 7;
    return DEFAULT_DATE_UNIX.AddHours(ZONE_HOURS).AddSeconds(seconds);
}

int GetCurrentDayNumber() {
    return GetCurrentTime().DayOfWeek();
}

std::string GetCurrentDayName() {
    // The order must follow DayOfWeek, which indexes this array from Sunday.
    constexpr std::array NAMES{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return NAMES.at(GetCurrentDayNumber());
}

DateTime GetReleaseTime() {
    return CalendarRef::Ins().dateStartDailyChallenge;
}

}  // namespace Kavrin::TimeUtils

namespace Sorbel::TimeUtils {

using Kavrin::TimeUtils::GetCurrentTime;

double GetCurrentUnixTimestamp() {
    return GetUnixTimestampFromDateTime(GetCurrentTime());
}

// Weeks are folded into days, so 1 week and 2 days add 9 days.
double GetCurrentUnixTimestampWithExtraTime(int weeks, int days, int hours, int minutes, int seconds) {
    return GetUnixTimestampFromDateTime(
        GetCurrentTime().AddDays(7.0 * weeks + days).AddHours(hours).AddMinutes(minutes).AddSeconds(seconds));
}

double GetCurrentDayUnixTimestamp() {
    // Read once, so that the parts taken off belong to the same instant. At 14:07:09.25 the result
    // lies 0.25 seconds after midnight.
    const DateTime now = GetCurrentTime();
    return GetUnixTimestampFromDateTime(
        now.AddHours(-now.Hour()).AddMinutes(-now.Minute()).AddSeconds(-now.Second()));
}

double GetUnixTimestampFromDateTime(DateTime dateTime) {
    return (dateTime - DEFAULT_DATE_UNIX).TotalSeconds();
}

DateTime GetDateTimeFromUnixTime(double seconds) {
    return DEFAULT_DATE_UNIX.AddSeconds(seconds);
}

}  // namespace Sorbel::TimeUtils

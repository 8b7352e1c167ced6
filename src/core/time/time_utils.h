#pragma once

#include <string>

#include "engine/base/date_time.h"

/// The game's clock: the device's local time. Its timestamps count local wall-clock seconds since
/// 1970, so they are only to be compared with one another.
namespace Kavrin::TimeUtils {

/// Of neither time zone, so that a local time minus this one counts wall-clock time.
inline const engine::DateTime DEFAULT_DATE_UNIX = engine::DateTime::UnixEpoch();

engine::DateTime GetCurrentTime();
double GetCurrentUnixTimestamp();
/// True Unix time, in UTC.
int GetUnixTime();
/// Unix seconds as the wall clock at UTC+7.
engine::DateTime GetDateTime(double seconds);
/// Sunday is 0.
int GetCurrentDayNumber();
std::string GetCurrentDayName();
/// The first day that has a daily challenge.
engine::DateTime GetReleaseTime();

}  // namespace Kavrin::TimeUtils

/// The same clock as the advertising code reads it, in local wall-clock seconds since 1970.
namespace Sorbel::TimeUtils {

using Kavrin::TimeUtils::DEFAULT_DATE_UNIX;

double GetCurrentUnixTimestamp();
double GetCurrentUnixTimestampWithExtraTime(int weeks = 0, int days = 0, int hours = 0, int minutes = 0,
                                            int seconds = 0);
/// Now without its hours, minutes and whole seconds.
double GetCurrentDayUnixTimestamp();
double GetUnixTimestampFromDateTime(engine::DateTime dateTime);
engine::DateTime GetDateTimeFromUnixTime(double seconds);

}  // namespace Sorbel::TimeUtils

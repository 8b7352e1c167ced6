/*
 * Reads the system clock in ticks and derives local time by adding the zone's offset at that same
 * instant.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::Now() const {
    const DateTime utc = UtcNow();
    return (utc + UtcOffsetAt(utc)).WithKind(DateTimeKind::Local);
}

TimeSpan SystemClock::UtcOffsetAt(DateTime utc) const {
    // localtime_r takes whole seconds since 1970; the offset it reports includes daylight saving.
    const std::time_t instant = (utc - DateTime::UnixEpoch()).ticks / TimeSpan::TICKS_PER_SECOND;
    std::tm local{};
    localtime_r(&instant, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The kind is set before the addition, which carries it over to the sum.
    return DateTime::UnixEpoch().WithKind(DateTimeKind::Utc) +
           TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

}  // namespace engine

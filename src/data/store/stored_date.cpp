/*
 * Converts date-times to their stored text and back. FromDate writes the clock time, the fraction
 * and an ending chosen by the kind; ToDate takes the same three parts off the front in turn and
 * lets the ending decide the kind. Local values go through the device's offset, so a text written
 * in one zone and read in another keeps its instant and changes its clock time.
 */
#include "data/store/stored_date.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/base/globals.h"

namespace stored_text {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

constexpr std::size_t WHOLE_SECONDS_LENGTH = 19;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whole minutes, which is all that the stored form holds.
TimeSpan DeviceOffsetAt(DateTime utc) {
    const TimeSpan offset = engine::Service<engine::Clock>().UtcOffsetAt(utc);
    return {offset.ticks - offset.ticks % TimeSpan::TICKS_PER_MINUTE};
}

// Takes ".1234567" off the front of `text`.
TimeSpan TakeFraction(std::string_view& text) {
    TimeSpan fraction;
    if (!text.starts_with('.')) return fraction;
    text.remove_prefix(1);
    // The first digit counts tenths, so ".25" adds two tenths and five hundredths. Once the unit
    // has shrunk to 0, further digits are taken off without adding anything.
    for (auto unit = TimeSpan::TICKS_PER_SECOND / 10; !text.empty() && IsDigit(text[0]); unit /= 10) {
        fraction.ticks += (text[0] - '0') * unit;
        text.remove_prefix(1);
    }
    return fraction;
}

// "+07:00"
std::optional<TimeSpan> ToOffset(std::string_view text) {
    if (text.empty() || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    // Read as a clock time on the first day of year 1, the offset is simply that time's tick
    // count; "-05:30" gives minus five and a half hours.
    const auto clock = DateTime::Parse(fmt::format("0001-01-01T{}:00", text.substr(1)));
    if (!clock) return std::nullopt;
    return TimeSpan{text[0] == '-' ? -clock->Ticks() : clock->Ticks()};
}

}  // namespace

std::string FromDate(DateTime value) {
    const std::string text =
        fmt::format("{}.{:07}", value.ToString(), value.Ticks() % TimeSpan::TICKS_PER_SECOND);
    if (value.Kind() != DateTimeKind::Local) return value.Kind() == DateTimeKind::Utc ? text + 'Z' : text;
    // The first look-up only finds the instant, near enough; the second is right around a change of the
    // clocks.
    const TimeSpan offset = DeviceOffsetAt(value - DeviceOffsetAt(value));
    // The sign is written once, in front, so hours and minutes both drop theirs.
    return fmt::format("{}{}{:02}:{:02}", text, offset.ticks < 0 ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

std::optional<DateTime> ToDate(std::string_view text) {
    const auto whole = DateTime::Parse(text.substr(0, WHOLE_SECONDS_LENGTH));
    if (!whole || text.size() <= WHOLE_SECONDS_LENGTH) return whole;
    text.remove_prefix(WHOLE_SECONDS_LENGTH);
    const DateTime value = *whole + TakeFraction(text);
    if (text.empty()) return value;
    if (text == "Z") return value.WithKind(DateTimeKind::Utc);

    const auto offset = ToOffset(text);
    if (!offset) return std::nullopt;
    // The minimum means "never" in every zone.
    if (value == DateTime()) return value.WithKind(DateTimeKind::Local);
    // "10:00" with "+07:00" is 03:00 UTC, which a device at +02:00 gets as 05:00.
    return (value + (DeviceOffsetAt(value - *offset) - *offset)).WithKind(DateTimeKind::Local);
}

}  // namespace stored_text

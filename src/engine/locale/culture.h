#pragma once

#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace engine {

/// How one language and region names months and days. Months are always the Gregorian ones.
class Culture {
public:
    /// "fr-FR"
    explicit Culture(std::string_view name) : _name(name) {}

    const std::string& Name() const { return _name; }

    /// January is 1. A month or day out of range has the empty name.
    std::string MonthName(int month) const;
    /// In the form that it takes in a date.
    std::string ShortMonthName(int month) const;
    /// Sunday is 0.
    std::string ShortDayName(int dayOfWeek) const;
    /// As short as the head of a calendar's column: "M".
    std::string NarrowDayName(int dayOfWeek) const;

    std::string ToUpper(std::string_view text) const;

    /// The short date and the time to the second, as the culture writes them: "3/5/2026 1:07:09 PM" in en-US,
    /// "05.03.2026 13:07:09" in ru-RU. With Latin digits and no marks for the direction, so that it can be
    /// read back whatever the language; the moment is written as it is, in no time zone.
    std::string DateAndTime(DateTime moment) const;

private:
    std::string _name;
};

}  // namespace engine

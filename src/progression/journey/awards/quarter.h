#pragma once

#include <compare>

#include "engine/base/date_time.h"

/// Three months of a year, by which awards are filed.
struct Quarter {
    int year = 0;
    /// From 1 to 4.
    int number = 1;

    static Quarter Of(engine::DateTime date) { return {date.Year(), (date.Month() + 2) / 3}; }
    auto operator<=>(const Quarter&) const = default;
};

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace stored_text {

/// "2026-03-05T10:00:00.0000000", followed by "Z" for a UTC value and by the offset for a local one.
std::string FromDate(engine::DateTime value);

/// The fraction may be shorter or missing. A value with an offset becomes this device's local time.
std::optional<engine::DateTime> ToDate(std::string_view text);

}  // namespace stored_text

#pragma once

#include <string_view>

#include "platform/device.h"

namespace platform {

/// This computer, described as a phone would describe itself. `locale` is such as "fr_FR"; when it is empty
/// the environment's is taken.
DeviceFacts ReadDesktopFacts(std::string_view locale);

}  // namespace platform

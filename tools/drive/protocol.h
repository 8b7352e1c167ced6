#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

/// Carries out one line of the driver's protocol (docs/driver.md) and answers one line of JSON.
std::string RunCommand(Driver& driver, std::string_view line);

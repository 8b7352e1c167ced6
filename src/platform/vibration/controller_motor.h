#pragma once

#include <memory>

#include "platform/vibration/vibration.h"

namespace platform {

// The rumble of the first game controller that has one. Controllers may come and go at any time.
std::unique_ptr<Motor> MakeControllerMotor();

}  // namespace platform

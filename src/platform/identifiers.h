#pragma once

#include <string>
#include <string_view>

namespace platform {

/// 64 lower-case hexadecimal digits.
std::string Sha256(std::string_view bytes);

/// A random GUID in its 36-character form. It takes nothing from the game's random generator.
std::string NewGuid();

}  // namespace platform

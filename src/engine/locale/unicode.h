#pragma once

#include <string_view>

/// Characters of UTF-8 texts.
namespace engine {

/// The whole text when it is no longer than that.
std::string_view FirstCharacters(std::string_view text, int count);
/// Whether it holds only letters and digits, of any script, and the ASCII characters in `alsoAllowed`.
bool IsAlphanumeric(std::string_view text, std::string_view alsoAllowed = {});

}  // namespace engine

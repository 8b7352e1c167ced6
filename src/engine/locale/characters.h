#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Counts the code points of a UTF-8 text, not its bytes.
int CountCharacters(std::string_view text);
/// The whole text when it has no more than `count` characters.
std::string FirstCharacters(std::string_view text, int count);

}  // namespace engine

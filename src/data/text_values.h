#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Reading values that designers and services write as text. White space around a value is allowed.
namespace Kavrin {

std::string_view Trim(std::string_view text);
/// Always at least one piece.
std::vector<std::string_view> SplitTrimmed(std::string_view text, char separator);

/// A decimal number with an optional sign.
std::optional<int> ParseInt(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace Kavrin

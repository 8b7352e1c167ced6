#pragma once

#include <string>
#include <string_view>

namespace engine {

/// In a right-to-left language, turns a mirrored "}0{" back into "{0}", so that the text can be formatted.
std::string UnmirrorPlaceholders(std::string_view input);

}  // namespace engine

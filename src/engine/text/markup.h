#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A label's text with its tags (<b>, <i>, <color=#RRGGBB>, <size=80%>) worked out. Anything else between
/// angle brackets is ordinary text.
struct Markup {
    std::string plain;
    /// The same as well-formed Pango markup.
    std::string pango;
    bool hasColors = false;

    static Markup Parse(std::string_view text, bool readTags);
};

}  // namespace engine

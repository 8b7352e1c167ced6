#include "engine/locale/placeholders.h"

#include "engine/base/globals.h"
#include "engine/locale/localization.h"

namespace engine {

std::string UnmirrorPlaceholders(std::string_view input) {
    std::string text(input);
    if (!Global<Localization>().IsRightToLeft()) return text;
    // A closing brace with no placeholder open begins a mirrored one, if an index and "{" follow.
    for (size_t start = text.find_first_of("{}"); start != std::string::npos;) {
        const size_t end = text.find_first_of("{}", start + 1);
        if (end == std::string::npos) break;
        const bool isPair = text[start] != text[end] && text[start + 1] >= '0' && text[start + 1] <= '9';
        if (isPair) {
            text[start] = '{';
            text[end] = '}';
        }
        start = isPair ? text.find_first_of("{}", end + 1) : end;
    }
    return text;
}

}  // namespace engine

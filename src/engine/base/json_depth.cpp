/*
 * Follows only quotes, escapes and brackets, and stops once the limit is passed: with `deepest` 2,
 * "[[[" is answered at the third bracket.
 */
#include "engine/base/json_depth.h"

namespace engine {

bool IsNestedTooDeeply(std::string_view json, int deepest) {
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < json.size() && depth <= deepest; ++at) {
        switch (json[at]) {
            // Skips the escaped character, so that an escaped quote does not end the text.
            case '\\': ++at; break;
            case '"': inText = !inText; break;
            case '[':
            case '{': depth += inText ? 0 : 1; break;
            case ']':
            case '}': depth -= inText ? 0 : 1; break;
            default: break;
        }
    }
    return depth > deepest;
}

}  // namespace engine

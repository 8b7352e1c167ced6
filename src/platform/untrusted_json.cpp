#include "platform/untrusted_json.h"

namespace platform {

// The parser's own hook could tell, but with one it takes quadratic time over a list of objects.
bool IsNestedTooDeeply(std::string_view json) {
    constexpr int MAX_DEPTH = 64;
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < json.size() && depth <= MAX_DEPTH; ++at) {
        switch (json[at]) {
            case '\\': ++at; break;
            case '"': inText = !inText; break;
            case '[':
            case '{': depth += inText ? 0 : 1; break;
            case ']':
            case '}': depth -= inText ? 0 : 1; break;
            default: break;
        }
    }
    return depth > MAX_DEPTH;
}

}  // namespace platform

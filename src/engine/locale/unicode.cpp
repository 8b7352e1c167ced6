/*
 * Steps through UTF-8 text one code point at a time, decoded by ICU, so that it can be cut or
 * checked without splitting a character.
 */
#include "engine/locale/unicode.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace engine {
namespace {

// Takes the first character off the text; negative for a malformed one.
UChar32 TakeCharacter(std::string_view& text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t taken = 0;
    UChar32 character = 0;
    U8_NEXT(bytes, taken, length, character);
    // At least one byte is taken even from malformed text, so the callers' loops end.
    text.remove_prefix(taken);
    return character;
}

}  // namespace

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (int taken = 0; taken < count && !rest.empty(); ++taken) TakeCharacter(rest);
    // What is left is a tail of the text, so the difference is the bytes taken: 3 for two
    // characters of "né!".
    return text.substr(0, text.size() - rest.size());
}

bool IsAlphanumeric(std::string_view text, std::string_view alsoAllowed) {
    while (!text.empty()) {
        // Must be read before TakeCharacter moves the text on.
        const bool allowed = alsoAllowed.find(text.front()) != std::string_view::npos;
        if (!u_isalnum(TakeCharacter(text)) && !allowed) return false;
    }
    return true;
}

}  // namespace engine

/*
 * Counts and cuts UTF-8 text by code points, by way of ICU's UTF-16 strings.
 */
#include "engine/locale/characters.h"

#include <unicode/unistr.h>

namespace engine {

int CountCharacters(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text).countChar32();
}

std::string FirstCharacters(std::string_view text, int count) {
    const icu::UnicodeString whole = icu::UnicodeString::fromUTF8(text);
    std::string start;
    // moveIndex32 steps over whole surrogate pairs and stops at the end of the text.
    return whole.tempSubString(0, whole.moveIndex32(0, count)).toUTF8String(start);
}

}  // namespace engine

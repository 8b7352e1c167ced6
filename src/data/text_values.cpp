/*
 * Trims, splits and parses short texts. Trim and SplitTrimmed return views into the caller's text,
 * which must outlive them.
 */
#include "data/text_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Kavrin {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string_view> SplitTrimmed(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const auto end = text.find(separator);
        pieces.push_back(Trim(text.substr(0, end)));
        // The piece after the last separator counts too: "a,,b" gives three pieces, the middle one
        // empty, and an empty text gives one.
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus. The plus of "+-5" is left on, so that the text is
    // refused and not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses numbers too large for an int, and also leftovers, as in "12x".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    const auto is = [word = Trim(text)](std::string_view lower) {
        return std::ranges::equal(word, lower, {}, [](unsigned char c) { return std::tolower(c); });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

}  // namespace Kavrin

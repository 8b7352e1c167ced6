/*
 * Fills patterns in one pass from left to right. FormatList finds each placeholder, checks its
 * index and hands the style after the colon to ToText, which sends styled numbers on to Styled.
 * Text put in from an argument is not scanned again, so braces inside it stay as they are.
 */
#include "engine/base/format.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/core.h>

namespace engine {
namespace {

// Reading into one byte keeps the answer within 0 to 255. Empty text, a sign, a larger number or a
// trailing character gives nothing.
std::optional<size_t> WholeNumber(std::string_view text) {
    unsigned char number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string Grouped(std::string number) {
    const size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Goes from right to left, so an insertion does not move the places still to come:
    // "1234567.50" becomes "1234,567.50", then "1,234,567.50".
    for (size_t end = std::min(number.find('.'), number.size()); end > firstDigit + 3; end -= 3) {
        number.insert(end - 3, ",");
    }
    return number;
}

std::string Fixed(double number, size_t digits, size_t decimals) {
    // The width counts the point and the minus sign too, so that `digits` are whole digits: -5
    // with two digits needs width 3 and gives "-05".
    const size_t width = digits + (decimals > 0 ? decimals + 1 : 0) + (number < 0 ? 1 : 0);
    return fmt::format("{:0{}.{}f}", number, std::max<size_t>(width, 1), decimals);
}

std::string Styled(double number, std::string_view style) {
    // The style has at least one character here, since ToText keeps empty ones away.
    const std::optional<size_t> precision = WholeNumber(style.substr(1));
    switch (style[0]) {
        case 'D':
        case 'd': return Fixed(number, precision.value_or(1), 0);
        case 'F':
        case 'f': return Fixed(number, 1, precision.value_or(2));
        case 'N':
        case 'n': return Grouped(Fixed(number, 1, precision.value_or(2)));
        default: break;
    }
    // Any other style is measured by its length around the point: "00" turns 7 into "07", and
    // "0.00" gives "7.00".
    const size_t point = std::min(style.find('.'), style.size());
    return Fixed(number, point, point < style.size() ? style.size() - point - 1 : 0);
}

}  // namespace

std::string FormatArgument::ToText(std::string_view style) const {
    return std::visit(
        [style]<class T>(const T& value) {
            if constexpr (std::same_as<T, std::string>) {
                return value;
            } else {
                // Without a style a float is formatted as a float, so 0.1f reads "0.1" and not the
                // longer digits of its double.
                return style.empty() ? fmt::format("{}", value) : Styled(static_cast<double>(value), style);
            }
        },
        _value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        const size_t close = pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            // Drops one brace of the pair; the lines after the branches copy the other.
            pattern.remove_prefix(1);
        } else if (close != std::string_view::npos) {
            const std::string_view inside = pattern.substr(1, close - 1);
            const size_t colon = inside.find(':');
            const std::optional<size_t> index = WholeNumber(inside.substr(0, colon));
            if (index && *index < arguments.size()) {
                result += std::data(arguments)[*index].ToText(
                    colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1));
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        // Also reached by a placeholder that cannot be filled: its brace is copied and the rest
        // follows as plain text.
        result += pattern[0];
        pattern.remove_prefix(1);
    }
    return result;
}

}  // namespace engine

#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {
namespace detail {

constexpr int FIRST_NAMED_VALUE = -1;
constexpr int NAMED_VALUE_COUNT = 48;

/// The compiler spells a member "Type::Name" in the signature, and any other value "(Type)5".
template <auto Value>
constexpr std::string_view SpelledName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature = signature.substr(0, signature.find_first_of(";]", signature.find("Value = ")));
    const std::string_view last = signature.substr(signature.find_last_of(":) ") + 1);
    return last[0] == '-' || (last[0] >= '0' && last[0] <= '9') ? std::string_view() : last;
}

template <class Enum, int... Index>
constexpr auto SpelledNames(std::integer_sequence<int, Index...> /*indices*/) {
    return std::array{SpelledName<static_cast<Enum>(Index + FIRST_NAMED_VALUE)>()...};
}

template <class Enum>
inline constexpr auto ENUM_NAMES = SpelledNames<Enum>(std::make_integer_sequence<int, NAMED_VALUE_COUNT>());

}  // namespace detail

/// The name of a member of an `enum class` with a value from -1 to 46; empty for anything else.
/// Of two members with one value, the first declared is named.
template <class Enum>
    requires std::is_enum_v<Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<long long>(value) - detail::FIRST_NAMED_VALUE;
    if (index < 0 || index >= detail::NAMED_VALUE_COUNT) return {};
    return detail::ENUM_NAMES<Enum>[static_cast<size_t>(index)];
}

template <class Enum>
    requires std::is_enum_v<Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (int index = 0; index < detail::NAMED_VALUE_COUNT && !name.empty(); ++index) {
        if (detail::ENUM_NAMES<Enum>[index] == name)
            return static_cast<Enum>(index + detail::FIRST_NAMED_VALUE);
    }
    return std::nullopt;
}

}  // namespace engine

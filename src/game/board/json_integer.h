#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

/// The member `key` of `object`, when it is an integer that fits an int.
inline std::optional<int> IntegerMember(const nlohmann::json& object, const char* key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_number_integer()) return std::nullopt;
    const bool fits = member->is_number_unsigned() ? std::in_range<int>(member->get<std::uint64_t>())
                                                   : std::in_range<int>(member->get<std::int64_t>());
    return fits ? std::optional(member->get<int>()) : std::nullopt;
}

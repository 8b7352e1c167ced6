#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// One 64-bit key for several values, for caches. Structures must have no padding.
template <class... Values>
uint64_t HashOf(const Values&... values) {
    uint64_t hash = 0;
    const auto mix = [&hash]<class T>(const T& value) {
        std::string_view bytes;
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            bytes = value;
        } else {
            static_assert(std::is_trivially_destructible_v<T>);
            bytes = {reinterpret_cast<const char*>(&value), sizeof value};
        }
        hash = (hash ^ (hash >> 29) ^ std::hash<std::string_view>()(bytes)) * 0x9E3779B97F4A7C15;
    };
    (mix(values), ...);
    return hash;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace IlseUtils {

/// An identifier in a tree: each level down adds a byte.
struct ID {
    std::uint32_t mID = 0;

    static const ID none;

    static constexpr ID TopLevel(int id) {
        if (id == 0) throw std::invalid_argument("top level id cannot be 0");
        return {static_cast<std::uint32_t>(id)};
    }

    constexpr ID operator[](int childID) const { return {static_cast<std::uint32_t>(childID) | mID << 8}; }
    constexpr ID super() const { return {mID >> 8}; }
    /// True for every proper ancestor.
    constexpr bool isa(ID ancestor) const {
        return mID != 0 && (ancestor == super() || super().isa(ancestor));
    }
    constexpr int GetHashCode() const { return static_cast<int>(mID); }
    constexpr bool operator==(const ID&) const = default;
};

inline constexpr ID ID::none{};

/// Named identifiers, with further registries nested inside.
struct IdRegistry {
    std::string name;
    std::vector<std::pair<std::string, ID>> constants;
    std::vector<IdRegistry> nested;
};

/// The dotted name of the first constant that holds `id`, depth first.
inline std::optional<std::string> ToString(ID id, const IdRegistry& registry) {
    for (const auto& [name, value] : registry.constants) {
        if (value == id) return registry.name + "." + name;
    }
    for (const IdRegistry& inner : registry.nested) {
        if (const auto name = ToString(id, inner)) return registry.name + "." + *name;
    }
    return std::nullopt;
}

template <class T>
std::optional<std::string> ToString(ID id) {
    return ToString(id, T::Registry());
}

}  // namespace IlseUtils

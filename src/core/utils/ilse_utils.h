#pragma once

#include <algorithm>

#include "core/collections/random_picks.h"
#include "core/utils/enum_utils.h"
#include "engine/base/math.h"

namespace engine {
class Node;
}

enum class Coordinate { X, Y, Z };

/// Its identifiers are in id.h.
namespace IlseUtils {

/// Both ends are included, in either order.
template <class Number>
bool IsBetween(Number n, Number a, Number b) {
    return std::min(a, b) <= n && n <= std::max(a, b);
}

/// The next member by value, negative ones last, and after the last the first.
template <class Enum>
    requires std::is_enum_v<Enum>
Enum Next(Enum value) {
    std::vector<Enum> values = Sorbel::EnumUtils::GetValues<Enum>();
    std::ranges::sort(values, {}, [](Enum member) { return static_cast<unsigned>(member); });
    const auto found = std::ranges::find(values, value);
    return values.end() - found > 1 ? *(found + 1) : values.front();
}

template <class Map>
void AddOrUpdate(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
}

/// A coordinate that the vector does not have leaves it as it is.
template <class Vector>
Vector CustomValue(Vector vector, Coordinate coordinate, float newValue) {
    const int axis = static_cast<int>(coordinate);
    if (axis >= 0 && axis < Vector::length()) vector[axis] = newValue;
    return vector;
}
/// Each chosen property gets a strength of its own, up to `fluctuatePercent` (a fraction) off `strength`.
void ShakeObject(engine::Node& node, float strength, float duration, float fluctuatePercent, bool shakePos,
                 bool shakeRotate, bool shakeScale);
void UpdateCanvas(engine::Node& node);
bool IsPointerOverUI();

}  // namespace IlseUtils

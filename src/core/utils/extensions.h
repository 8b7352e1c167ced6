#pragma once

#include <algorithm>
#include <functional>

#include "core/utils/utils.h"
#include "engine/base/color.h"

namespace Extensions {

using Utils::FormatCurrency;
using Utils::InitCurrencyFormat;

inline engine::Color CustomAlpha(engine::Color color, float a) {
    return color.WithAlpha(a);
}

/// The first element that satisfies `prediction`, or `def`.
template <class Array, class Predicate>
typename Array::value_type Find(const Array& array, Predicate prediction,
                                typename Array::value_type def = {}) {
    const auto found = std::ranges::find_if(array, prediction);
    return found == array.end() ? def : *found;
}

template <class Array>
void Foreach(const Array& array,
             const std::function<void(int, const typename Array::value_type&)>& processor) {
    if (!processor) return;
    int index = 0;
    for (const auto& element : array) processor(index++, element);
}

}  // namespace Extensions

namespace BoolExtension {
constexpr int IntValue(bool value) {
    return value ? 1 : 0;
}
}  // namespace BoolExtension

namespace IntExtension {
/// Only 1 is true.
constexpr bool BoolValue(int value) {
    return value == 1;
}
}  // namespace IntExtension

namespace ObjectExtensions {
/// The game's data are values, so a copy is deep.
template <class T>
T DeepClone(const T& value) {
    return value;
}
}  // namespace ObjectExtensions

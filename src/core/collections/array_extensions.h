#pragma once

#include <algorithm>
#include <functional>

namespace Extensions {

/// The first element that satisfies `prediction`, or `def`.
template <class Array, class Predicate>
typename Array::value_type Find(const Array& array, Predicate prediction,
                                typename Array::value_type def = {}) {
    const auto found = std::ranges::find_if(array, prediction);
    return found == array.end() ? def : *found;
}

/// Hands each element over with its index, in order.
template <class Array>
void Foreach(const Array& array,
             const std::function<void(int, const typename Array::value_type&)>& processor) {
    if (!processor) return;
    int index = 0;
    for (const auto& element : array) processor(index++, element);
}

}  // namespace Extensions

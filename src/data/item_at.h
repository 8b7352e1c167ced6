#pragma once

#include <vector>

namespace Kavrin {

// Look-ups for indexes that come from stored or downloaded data.

template <class T>
const T* ItemAt(const std::vector<T>& items, long long index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

template <class T>
T ItemOr(const std::vector<T>& items, long long index, T fallback = {}) {
    const T* item = ItemAt(items, index);
    return item ? *item : fallback;
}

}  // namespace Kavrin

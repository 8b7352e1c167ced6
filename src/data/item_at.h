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

/// Counts on from the first item past the last. An empty value for an empty list.
template <class T>
T ItemWrapped(const std::vector<T>& items, long long index) {
    return items.empty() ? T{} : ItemOr(items, index % std::ssize(items));
}

}  // namespace Kavrin

/*
 * Small vector helpers that change the list they are given, except ExpandArray, which works on its
 * own copy.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Oskel::ListExtension {

/// A longer copy of the array, filled up with `valueDefault`.
inline std::vector<int> ExpandArray(std::vector<int> originalArray, int newSize, int valueDefault) {
    // The signed size makes a negative newSize fail here too; an equal size is also refused.
    if (newSize <= std::ssize(originalArray)) {
        throw std::invalid_argument("New size must be greater than the size of the original array.");
    }
    originalArray.resize(newSize, valueDefault);
    return originalArray;
}

template <class T>
T TakeFirst(std::vector<T>& list) {
    // On an empty list `at` throws before anything is erased.
    T first = std::move(list.at(0));
    list.erase(list.begin());
    return first;
}

template <class T>
void Add(std::vector<T>& list, const T& value, int numDuplicates) {
    // Unclamped, a negative count would turn into a huge unsigned one.
    list.insert(list.end(), std::max(numDuplicates, 0), value);
}

template <class T>
void Swap(std::vector<T>& list, int i, int j) {
    std::swap(list.at(i), list.at(j));
}

/// Shuffles from the front, drawing from `rnd.Range(min, max)` only.
template <class T, class Generator>
void Shuffle(std::vector<T>& list, Generator& rnd) {
    const int count = static_cast<int>(list.size());
    // Range must exclude its upper end: with 3 elements the draws are from 0 to 2, then 1 to 2.
    for (int i = 0; i < count - 1; ++i) Swap(list, i, rnd.Range(i, count));
}

}  // namespace Oskel::ListExtension

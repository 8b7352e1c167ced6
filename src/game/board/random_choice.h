#pragma once

#include <utility>
#include <vector>

#include "engine/base/random.h"

/// Loops that draw until a candidate qualifies give up after this many draws, since none may ever do so.
inline constexpr int MAX_DRAWS = 400;

/// The list must not be empty.
template <typename T>
int RandomIndex(engine::Random& random, const std::vector<T>& list) {
    return random.Range(0, static_cast<int>(list.size()));
}

template <typename T>
T RandomElement(engine::Random& random, const std::vector<T>& list) {
    return list[RandomIndex(random, list)];
}

template <typename T>
T TakeRandomElement(engine::Random& random, std::vector<T>& list) {
    const auto chosen = list.begin() + RandomIndex(random, list);
    T element = std::move(*chosen);
    list.erase(chosen);
    return element;
}

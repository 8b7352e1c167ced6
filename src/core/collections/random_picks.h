#pragma once

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/globals.h"
#include "engine/base/random.h"

// Draws from the shared generator unless one is handed in: the board rules hand in the one they are given.
// Seeded boards depend on the number and order of the draws made here.

namespace Utils {

/// From 0 up to `max`, without the excluded; -1, and no draw, when nothing is left.
inline int Random(std::span<const int> excludes, int max,
                  engine::Random& random = engine::Global<engine::Random>()) {
    std::vector<int> allowed;
    for (int value = 0; value < max; ++value) {
        if (std::ranges::count(excludes, value) == 0) allowed.push_back(value);
    }
    if (allowed.empty()) return -1;
    return allowed[random.Range(0, static_cast<int>(allowed.size()))];
}

/// Runs from the back; ListExt::Shuffle runs from the front and so deals differently.
template <class List>
void Shuffle(List& list, engine::Random& random = engine::Global<engine::Random>()) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[random.Range(0, n)], list[n - 1]);
}

}  // namespace Utils

namespace IlseUtils {

/// Both ends are included.
inline int RandomInt(int from, int to, engine::Random& random = engine::Global<engine::Random>()) {
    return random.Range(from, to + 1);
}

inline float RandomFloat(float from, float to, engine::Random& random = engine::Global<engine::Random>()) {
    return random.Range(from, to);
}

}  // namespace IlseUtils

#pragma once

#include <algorithm>
#include <limits>
#include <vector>

namespace Kavrin {

/// Leaves room to go on counting, and to add any two counts.
inline constexpr int MAX_COUNT = 1'000'000'000;

/// Counters come from stored files, so they may stand anywhere in their range: adding stops at its edge.
inline void AddTo(int& counter, int amount) {
    using Limits = std::numeric_limits<int>;
    counter = static_cast<int>(std::clamp<long long>(0LL + counter + amount, Limits::min(), Limits::max()));
}

inline int SumOf(const std::vector<int>& amounts) {
    int sum = 0;
    for (const int amount : amounts) AddTo(sum, amount);
    return sum;
}

}  // namespace Kavrin

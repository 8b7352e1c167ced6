#pragma once

#include <algorithm>
#include <cmath>

namespace Sorbel {

inline constexpr int DEFAULT_BACK_OFF_CAP = 6;

/// The wait before a load is tried again after that many failures in a row: 2, 4, 8 ... up to 2^cap seconds.
inline float BackOffSeconds(int failures, int cap = DEFAULT_BACK_OFF_CAP) {
    return std::ldexp(1.f, std::min(failures, cap));
}

}  // namespace Sorbel

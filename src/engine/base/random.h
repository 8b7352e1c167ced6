#pragma once

#include <cstdint>

namespace engine {

/// A seedable generator (SplitMix64) with its own range functions, so that a seed gives the same
/// draws with every standard library. The game's shared one is `Global<Random>()`.
class Random {
public:
    explicit Random(int seed = 0) { Seed(seed); }

    void Seed(int seed);
    /// From `min` up to, not including, `max`; `min` when that is empty. Always one draw.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value() { return Range(0.f, 1.f); }

private:
    uint64_t Next();

    uint64_t _state = 0;
};

}  // namespace engine

/*
 * Next moves the state on by a fixed step and scrambles a copy of it.
 */
#include "engine/base/random.h"

namespace engine {

void Random::Seed(int seed) {
    // Mixed once, so that neighbouring seeds do not share a stretch of the sequence.
    _state = static_cast<uint32_t>(seed);
    _state = Next();
}

int Random::Range(int min, int max) {
    // Drawn before the check for an empty range, so the sequence advances either way.
    const uint64_t draw = Next() >> 32;
    if (max <= min) return min;
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    // Scales 32 random bits to the span: for 1 to 7, a draw of 2^31 gives 1 + 3 = 4.
    return static_cast<int>(min + static_cast<int64_t>((draw * span) >> 32));
}

float Random::Range(float min, float max) {
    constexpr float LARGEST_DRAW = (1 << 24) - 1;
    // 24 bits fit a float exactly, so the largest draw divides to exactly 1.
    return min + (max - min) * (static_cast<float>(Next() >> 40) / LARGEST_DRAW);
}

uint64_t Random::Next() {
    uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

}  // namespace engine

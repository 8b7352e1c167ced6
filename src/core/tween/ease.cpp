/*
 * Computes easing curves from one "in" function per family, deriving the "out" and "in-out" forms
 * by mirroring. The position of a value in Type selects both family and form, so the enum and the
 * table must keep the same order.
 */
#include "core/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Sorbel::Ease {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float HALF_PI = PI / 2;

// The "in" curve of each family, in the order of Type. Its "out" curve is this one turned about the
// centre, and its "in-out" curve is the two in a row.
constexpr std::array<float (*)(float), 10> FAMILIES = {
    [](float p) { return p * p; },
    [](float p) { return p * p * p; },
    [](float p) { return p * p * p * p; },
    [](float p) { return p * p * p * p * p; },
    [](float p) { return std::sin((p - 1) * HALF_PI) + 1; },
    [](float p) { return 1 - std::sqrt(1 - p * p); },
    [](float p) { return p == 0 ? 0 : std::exp2(10 * (p - 1)); },
    [](float p) { return std::sin(13 * HALF_PI * p) * std::exp2(10 * (p - 1)); },
    [](float p) { return p * p * p - p * std::sin(p * PI); },
    BounceEaseIn,
};

// Follows the order of the three forms within each family of Type.
enum Form { IN, OUT, IN_OUT, FORM_COUNT };

}  // namespace

float Interpolate(float p, Type type) {
    if (type <= Type::Linear || type > Type::BounceInOut) return p;
    // CubicOut is 5, so the index is 4: 4 / 3 picks family 1, cubic, and 4 % 3 picks form 1, OUT.
    const int index = static_cast<int>(type) - 1;
    const auto in = FAMILIES[index / FORM_COUNT];
    switch (index % FORM_COUNT) {
        case IN: return in(p);
        case OUT: return 1 - in(1 - p);
        // QuadOutIn gives 0.125 at 0.25 and 0.875 at 0.75.
        default: return p < 0.5f ? in(2 * p) / 2 : 1 - in(2 - 2 * p) / 2;
    }
}

EaseFunction GetFunction(Type type) {
    return [type](float p) { return Interpolate(p, type); };
}

float BounceEaseIn(float p) {
    return 1 - BounceEaseOut(1 - p);
}

// Four parabolas that meet at height 1, at 4/11, 8/11 and 9/10, and end there at 1.
float BounceEaseOut(float p) {
    if (p < 4 / 11.f) return 121 * p * p / 16;
    if (p < 8 / 11.f) return 363 / 40.f * p * p - 99 / 10.f * p + 17 / 5.f;
    if (p < 9 / 10.f) return 4356 / 361.f * p * p - 35442 / 1805.f * p + 16061 / 1805.f;
    return 54 / 5.f * p * p - 513 / 25.f * p + 268 / 25.f;
}

float BounceEaseInOut(float p) {
    return Interpolate(p, Type::BounceInOut);
}

}  // namespace Sorbel::Ease

/*
 * Maps progress to eased progress. `Evaluate` deals with the linear and flash eases itself, then
 * splits the others by their place in the enum into a family and a direction. `EaseIn` holds one
 * formula for each family, and the Out and InOut forms mirror it, so the orders of `Ease`,
 * `Family` and `Direction` must stay in step.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

/// Every ease but the linear one is a family in one of three directions; `Ease` lists them in this order.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut };
constexpr int DIRECTIONS = 3;

float BounceOut(float t) {
    constexpr float STIFFNESS = 7.5625f;
    constexpr float SPAN = 2.75f;
    const auto arc = [t](float middle, float low) {
        // The arcs are parabolas that meet at 1: the first gets there at t = 1 / 2.75, as 7.5625
        // is 2.75 squared, and the later ones dip to `low` at `middle / SPAN` and climb back.
        return STIFFNESS * (t - middle / SPAN) * (t - middle / SPAN) + low;
    };
    if (t < 1 / SPAN) return arc(0, 0);
    if (t < 2 / SPAN) return arc(1.5f, 0.75f);
    if (t < 2.5f / SPAN) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    constexpr float ELASTIC_PERIOD = 0.3f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * PI / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / ELASTIC_PERIOD);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

/// Goes there and back, `passes` times in all, each pass shaped by `shape`.
float Flash(Ease shape, float t, float passes) {
    // With 3 passes, t = 0.5 has travelled 1.5, which is half-way back. An even number of passes
    // ends at 0, an odd one at 1.
    const float travelled = std::fmod(t * passes, 2.f);
    return Evaluate(shape, travelled <= 1 ? travelled : 2 - travelled);
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    const float passes = overshoot == DEFAULT_OVERSHOOT ? 1 : overshoot;
    // Flashes return ahead of the checks at the ends because they may have to finish at 0. For
    // them `overshoot` is the number of passes.
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Flash: return Flash(Ease::Linear, t, passes);
        case Ease::InFlash: return Flash(Ease::InQuad, t, passes);
        case Ease::OutFlash: return Flash(Ease::OutQuad, t, passes);
        case Ease::InOutFlash: return Flash(Ease::InOutQuad, t, passes);
        default: break;
    }
    // Pins the ends, which not every formula meets by itself: Expo gives 2^-10 at 0, about 0.001.
    if (t <= 0) return 0;
    if (t >= 1) return 1;

    // OutBack has index 25: 25 / 3 = 8 is Back, and 25 % 3 = 1 is Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / DIRECTIONS);
    const auto direction = static_cast<Direction>(index % DIRECTIONS);
    if (direction == Direction::In) return EaseIn(family, t, overshoot);
    if (direction == Direction::Out) return 1 - EaseIn(family, 1 - t, overshoot);

    // Each half covers half the way, so it must swing further to overshoot by as much.
    const float halfOvershoot = overshoot * 1.525f;
    return t < 0.5f ? EaseIn(family, 2 * t, halfOvershoot) / 2
                    : 1 - EaseIn(family, 2 - 2 * t, halfOvershoot) / 2;
}

}  // namespace engine

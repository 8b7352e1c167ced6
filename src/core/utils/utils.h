#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "core/collections/random_picks.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

/// Small helpers of the whole game. Those for grids are in grid.h, the random picks in
/// core/collections/random_picks.h. Inside namespace Kavrin, which has its own Utils, write ::Utils.
namespace Utils {

// Timing, on engine/tween. The answered tween may be eased, put in a sequence or killed.

/// A value that runs from 0 to 1.
engine::Tween UpdateValue(engine::Owner owner, float duration, std::function<void(float)> onUpdate = {});
/// With a time of 0 or less the action runs at once, and the answer is empty.
engine::Tween DelayCall(engine::Owner owner, float time, engine::Action doAction);
/// Asks `doAction` after every interval until it answers true.
engine::Tween IntervalUpdate(engine::Owner owner, float interval, std::function<bool()> doAction,
                             bool excuteRightAway);
/// The same until `timeOut` has passed; `timeOutCallback` learns whether it had.
engine::Tween IntervalUpdate(const engine::Owner& owner, float interval, float timeOut,
                             std::function<bool()> doAction, std::function<void(bool)> timeOutCallback);
/// From the angle 0 through `round` whole turns.
engine::Tween Spin(engine::Node& trans, float round, float duration);
/// The direct way between the two numbers, not the shorter way round.
engine::Tween RotateZTo(engine::Node& trans, float zRotate, float duration);

// Measures

inline bool CompareFloatingPoint(float a, float b, float epsilon) {
    return std::abs(a - b) <= epsilon;
}
bool IsZero(const engine::Rect& rect);
/// The area that the child's anchors span in the nearest parent that has a size, centred on the origin.
engine::Rect GetRect(const engine::Node* child, const engine::Node* parent);
void FitBackgroundToCamera(engine::Image* renderer);
void FitSpriteToRect(engine::Image& renderer, const engine::Rect& rect);

inline engine::Color ZeroAlpha(engine::Color color) {
    return color.WithAlpha(0);
}
inline engine::Color FullAlpha(engine::Color color) {
    return color.WithAlpha(1);
}
/// The pattern of FormatCurrency: digits in threes, with neither symbol nor decimals.
constexpr const char* InitCurrencyFormat() {
    return "{0:N0}";
}
/// "1,234,567"
std::string FormatCurrency(std::int64_t value);

}  // namespace Utils

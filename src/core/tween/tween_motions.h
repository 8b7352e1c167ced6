#pragma once

#include "core/tween/tween_extensions.h"

/// Shortcuts whose way is not a straight line from one value to another.
namespace Sorbel::TweenExtensions {

/// On a curve that bulges up by `upOffset` and aside by up to twice `rightOffset`, at random.
TweenCasePtr DOBezierMove(Node& node, Vec2 position, float upOffset, float rightOffset, Timing timing);
TweenCasePtr DOBezierFollow(Node& node, Node& target, float upOffset, float rightOffset, Timing timing);
/// Through the points at an even speed; the easing applies to each segment.
TweenCasePtr DoPath(Node& node, std::vector<Vec2> points, Timing timing);
/// Until it is within `minimumDistance` of the target.
TweenCasePtr DoFollow(Node& node, Node& target, float speed, float minimumDistance, bool unscaledTime = false,
                      TweenType tweenType = TweenType::Update);

/// The axis that is to point. In a flat world, forward is up.
enum class LookAtType { Up, Right, Forward };
TweenCasePtr DOLookAt2D(Node& node, Vec2 point, LookAtType type, Timing timing);
inline TweenCasePtr DOLookAt(Node& node, Vec2 point, Timing timing) {
    return DOLookAt2D(node, point, LookAtType::Forward, timing);
}

/// These grow stronger, and end where they began.
TweenCasePtr DOShake(Node& node, float magnitude, Timing timing);
TweenCasePtr DOAnchoredPositionShake(Node& node, float magnitude, Timing timing);

/// To the first scale and on to the second.
TweenCasePtr DOPushScale(Node& node, Vec2 firstScale, Vec2 secondScale, float firstScaleTime,
                         float secondScaleTime, Ease::Type firstScaleEasing = Ease::Type::Linear,
                         Ease::Type secondScaleEasing = Ease::Type::Linear, bool unscaledTime = false,
                         TweenType tweenType = TweenType::Update);
inline TweenCasePtr DOPushScale(Node& node, float firstScale, float secondScale, auto... timesAndEasings) {
    return DOPushScale(node, Vec2(firstScale), Vec2(secondScale), timesAndEasings...);
}
/// Up in `time` and down in `time`, until killed or completed.
TweenCasePtr DOPingPongScale(Node& node, float minValue, float maxValue, float time,
                             Ease::Type positiveScaleEasing, Ease::Type negativeScaleEasing,
                             bool unscaledTime = false);

}  // namespace Sorbel::TweenExtensions

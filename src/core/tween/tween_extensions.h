#pragma once

#include <functional>
#include <vector>

#include "core/tween/tween_cases.h"
#include "engine/base/color.h"

namespace engine {
class AudioSource;
class Camera;
class CanvasGroup;
class Graphic;
class Image;
class Label;
class Node;
}  // namespace engine

namespace Sorbel {

/// How long a case takes and what steps it: `0.5f`, or `{0.5f, true}` for unscaled time.
struct Timing {
    Timing(float time, bool unscaledTime = false, TweenType tweenType = TweenType::Update)
        : time(time), unscaledTime(unscaledTime), tweenType(tweenType) {}

    float time;
    bool unscaledTime;
    TweenType tweenType;
};

/// Each starts a linear case that its target owns. The start value is the one at the call, and even a
/// time of 0 changes nothing before the next pass.
namespace TweenExtensions {

using engine::Node;
using engine::Vec2;

TweenCasePtr DOMove(Node& node, Vec2 position, Timing timing);
TweenCasePtr DOMoveX(Node& node, float x, Timing timing);
TweenCasePtr DOMoveY(Node& node, float y, Timing timing);
TweenCasePtr DOLocalMove(Node& node, Vec2 position, Timing timing);
TweenCasePtr DOLocalMoveX(Node& node, float x, Timing timing);
TweenCasePtr DOLocalMoveY(Node& node, float y, Timing timing);
TweenCasePtr DOAnchoredPosition(Node& node, Vec2 position, Timing timing);
TweenCasePtr DORotate(Node& node, float degrees, Timing timing);
TweenCasePtr DOLocalRotate(Node& node, float degrees, Timing timing);
TweenCasePtr DOScale(Node& node, Vec2 scale, Timing timing);
TweenCasePtr DOScale(Node& node, float scale, Timing timing);
TweenCasePtr DOScaleX(Node& node, float scale, Timing timing);
TweenCasePtr DOScaleY(Node& node, float scale, Timing timing);
TweenCasePtr DOSize(Node& node, Vec2 sizeDelta, Timing timing);
TweenCasePtr DOSizeScale(Node& node, float factor, Timing timing);
/// The height that a LayoutGroup leaves for the node.
TweenCasePtr DOPreferredHeight(Node& node, float height, Timing timing);

TweenCasePtr DOColor(engine::Graphic& graphic, engine::Color color, Timing timing);
TweenCasePtr DOFade(engine::Graphic& graphic, float alpha, Timing timing);
TweenCasePtr DOFade(engine::CanvasGroup& group, float alpha, Timing timing);
TweenCasePtr DOFillAmount(engine::Image& image, float fill, Timing timing);
/// In whole sizes, rounded down.
TweenCasePtr DOFontSize(engine::Label& label, int size, Timing timing);
TweenCasePtr DOVolume(engine::AudioSource& source, float volume, Timing timing);
TweenCasePtr DOSize(engine::Camera& camera, float size, Timing timing);

/// Calls `action(start, result, progress)`.
template <class Value, class Action>
TweenCasePtr DOAction(engine::Owner owner, Action action, Value start, Value result, Timing timing) {
    const auto report = [=](float progress) { action(start, result, progress); };
    return StartCase(std::make_shared<TweenCaseFunction<float>>(std::move(owner), 0.f, 1.f, report),
                     timing.time, timing.unscaledTime, timing.tweenType);
}

}  // namespace TweenExtensions
}  // namespace Sorbel

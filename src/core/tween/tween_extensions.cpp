#include "core/tween/tween_extensions.h"

#include "core/utils/vector_ext.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/camera.h"
#include "engine/draw/image.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace Sorbel::TweenExtensions {
namespace {

enum Axis { X, Y };

// A vector property of a node.
struct Property {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};

constexpr Property POSITION{&Node::Position, &Node::SetPosition};
constexpr Property LOCAL_POSITION{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property ANCHORED_POSITION{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Property SCALE{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property SIZE{&Node::Size, &Node::SetSize};
constexpr Property SIZE_DELTA{&Node::SizeDelta, &Node::SetSizeDelta};

// `set` is called with the target and the value.
template <class Target, class Value, class Setter>
TweenCasePtr Animate(Target& target, Value start, Value result, Timing timing, Setter set) {
    const auto apply = [&target, set](Value value) { std::invoke(set, target, value); };
    return StartCase(std::make_shared<TweenCaseFunction<Value>>(target, start, result, apply), timing.time,
                     timing.unscaledTime, timing.tweenType);
}

TweenCasePtr Animate(Node& node, Property property, Vec2 result, Timing timing) {
    return Animate(node, (node.*property.get)(), result, timing, property.set);
}

// The other coordinate is left to whoever else moves it.
TweenCasePtr AnimateAxis(Node& node, Property property, Axis axis, float result, Timing timing) {
    return Animate(node, (node.*property.get)()[axis], result, timing,
                   [property, axis](Node& target, float value) {
                       Vec2 vector = (target.*property.get)();
                       vector[axis] = value;
                       (target.*property.set)(vector);
                   });
}

}  // namespace

TweenCasePtr DOMove(Node& node, Vec2 position, Timing timing) {
    return Animate(node, POSITION, position, timing);
}

TweenCasePtr DOMoveX(Node& node, float x, Timing timing) {
    return AnimateAxis(node, POSITION, X, x, timing);
}

TweenCasePtr DOMoveY(Node& node, float y, Timing timing) {
    return AnimateAxis(node, POSITION, Y, y, timing);
}

TweenCasePtr DOLocalMove(Node& node, Vec2 position, Timing timing) {
    return Animate(node, LOCAL_POSITION, position, timing);
}

TweenCasePtr DOLocalMoveX(Node& node, float x, Timing timing) {
    return AnimateAxis(node, LOCAL_POSITION, X, x, timing);
}

TweenCasePtr DOLocalMoveY(Node& node, float y, Timing timing) {
    return AnimateAxis(node, LOCAL_POSITION, Y, y, timing);
}

TweenCasePtr DOAnchoredPosition(Node& node, Vec2 position, Timing timing) {
    return Animate(node, ANCHORED_POSITION, position, timing);
}

TweenCasePtr DORotate(Node& node, float degrees, Timing timing) {
    return Animate(node, Vector2Ext::WorldRotation(&node), degrees, timing, Vector2Ext::SetWorldRotation);
}

TweenCasePtr DOLocalRotate(Node& node, float degrees, Timing timing) {
    return Animate(node, node.Rotation(), degrees, timing, &Node::SetRotation);
}

TweenCasePtr DOScale(Node& node, Vec2 scale, Timing timing) {
    return Animate(node, SCALE, scale, timing);
}

TweenCasePtr DOScale(Node& node, float scale, Timing timing) {
    return DOScale(node, Vec2(scale), timing);
}

TweenCasePtr DOScaleX(Node& node, float scale, Timing timing) {
    return AnimateAxis(node, SCALE, X, scale, timing);
}

TweenCasePtr DOScaleY(Node& node, float scale, Timing timing) {
    return AnimateAxis(node, SCALE, Y, scale, timing);
}

TweenCasePtr DOSize(Node& node, Vec2 sizeDelta, Timing timing) {
    return Animate(node, SIZE_DELTA, sizeDelta, timing);
}

TweenCasePtr DOSizeScale(Node& node, float factor, Timing timing) {
    return DOSize(node, node.SizeDelta() * factor, timing);
}

TweenCasePtr DOPreferredHeight(Node& node, float height, Timing timing) {
    return AnimateAxis(node, SIZE, Y, height, timing);
}

TweenCasePtr DOColor(engine::Graphic& graphic, engine::Color color, Timing timing) {
    return Animate(graphic, graphic.GetColor(), color, timing, &engine::Graphic::SetColor);
}

TweenCasePtr DOFade(engine::Graphic& graphic, float alpha, Timing timing) {
    return Animate(graphic, graphic.Alpha(), alpha, timing, &engine::Graphic::SetAlpha);
}

TweenCasePtr DOFade(engine::CanvasGroup& group, float alpha, Timing timing) {
    return Animate(group, group.Alpha(), alpha, timing, &engine::CanvasGroup::SetAlpha);
}

TweenCasePtr DOFillAmount(engine::Image& image, float fill, Timing timing) {
    return Animate(image, image.FillAmount(), fill, timing, &engine::Image::SetFillAmount);
}

TweenCasePtr DOFontSize(engine::Label& label, int size, Timing timing) {
    return Animate(label, label.Style().size, static_cast<float>(size), timing,
                   [](engine::Label& target, float value) { target.SetFontSize(std::trunc(value)); });
}

TweenCasePtr DOVolume(engine::AudioSource& source, float volume, Timing timing) {
    return Animate(source, source.Volume(), volume, timing, &engine::AudioSource::SetVolume);
}

TweenCasePtr DOSize(engine::Camera& camera, float size, Timing timing) {
    return Animate(camera, camera.OrthographicSize(), size, timing, &engine::Camera::SetOrthographicSize);
}

}  // namespace Sorbel::TweenExtensions

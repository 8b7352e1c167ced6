#pragma once

#include <functional>

/// The easing curves of the framework's tween cases. They are not those of engine/tween: the back,
/// elastic and bounce families are shaped differently.
namespace Sorbel::Ease {

// clang-format off
enum class Type {
    Linear,
    QuadIn, QuadOut, QuadOutIn,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    SineIn, SineOut, SineInOut,
    CircIn, CircOut, CircInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    ElasticIn, ElasticOut, ElastinInOut,
    BackIn, BackOut, BackInOut,
    BounceIn, BounceOut, BounceInOut,
};
// clang-format on

using EaseFunction = std::function<float(float)>;

/// The curve at progress p, 0 to 1. An unknown type is linear.
float Interpolate(float p, Type type);
EaseFunction GetFunction(Type type);

float BounceEaseIn(float p);
float BounceEaseOut(float p);
float BounceEaseInOut(float p);

}  // namespace Sorbel::Ease

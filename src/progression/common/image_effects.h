#pragma once

#include "engine/draw/image.h"
#include "engine/tween/tween.h"

/// The shine and the burn of an image, set and animated.
namespace ImageEffects {

inline void Set(engine::Image& image, float engine::Effects::*effect, float value) {
    engine::Effects effects = image.GetEffects();
    effects.*effect = value;
    image.SetEffects(effects);
}

/// A band of light crosses the image once.
inline engine::Tween Shine(engine::Image& image, float seconds) {
    return engine::tween::Value(image, 0, 1, seconds,
                                [&image](float at) { Set(image, &engine::Effects::shineLocation, at); });
}

inline engine::Tween Burn(engine::Image& image, float from, float to, float seconds) {
    return engine::tween::Value(image, from, to, seconds,
                                [&image](float amount) { Set(image, &engine::Effects::burnAmount, amount); });
}

}  // namespace ImageEffects

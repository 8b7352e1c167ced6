#pragma once

#include "engine/base/color.h"

namespace engine {

class Bitmap;

/// Passing changes to a picture's pixels.
struct Effects {
    /// A slanted band of light that crosses the picture as `shineLocation` goes from 0 to 1.
    float shineLocation = 0;
    /// As a fraction of the picture; 0 for no band.
    float shineWidth = 0;
    /// Nothing but the band is drawn, for an overlay above the same picture.
    bool shineOnly = false;
    /// From 0 to 1 the picture burns away in patches with a glowing rim.
    float burnAmount = 0;
    Color burnColor{1, 0.7f, 0.2f};

    bool IsShining() const { return shineWidth > 0 && shineLocation > 0 && shineLocation < 1; }
    bool IsNone() const { return !IsShining() && !shineOnly && burnAmount <= 0; }
    bool operator==(const Effects&) const = default;
};

void ApplyEffects(const Effects& effects, Bitmap& bitmap);
void MakeGrey(Bitmap& bitmap);

inline float Luminance(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

}  // namespace engine

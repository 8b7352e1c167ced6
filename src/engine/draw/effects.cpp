/*
 * Changes a bitmap's pixels in place. ChangePixels hands each visible pixel to a function as a
 * colour and a place, and packs the answer back; ApplyEffects passes it the shine followed by the
 * burn, and MakeGrey the luminance.
 */
#include "engine/draw/effects.h"

#include "engine/render/bitmap.h"

namespace engine {
namespace {

uint32_t Packed(Color color) {
    // Alpha goes in the top byte and the colours are multiplied by it: white at alpha 0.5 gives
    // 127.5, rounded to 128, in all four bytes.
    const auto byte = [](float value) { return static_cast<uint32_t>(std::lround(Clamp01(value) * 255)); };
    return byte(color.a) << 24 | byte(color.r * color.a) << 16 | byte(color.g * color.a) << 8 |
           byte(color.b * color.a);
}

/// Replaces every pixel that is not transparent; `change` gets its place as fractions of the size.
template <class Change>
void ChangePixels(Bitmap& bitmap, const Change& change) {
    for (int y = 0; y < bitmap.Size().y; ++y) {
        for (int x = 0; x < bitmap.Size().x; ++x) {
            if (bitmap.At(x, y) == 0) continue;
            bitmap.At(x, y) = Packed(change(bitmap.ColorAt(x, y), Vec2(x, y) / Vec2(bitmap.Size())));
        }
    }
}

Color Shine(const Effects& effects, Color color, Vec2 place) {
    // The slanted coordinate below lies between 0 and 1, so starting and ending one width beyond
    // that range lets the band enter and leave without a jump.
    const float center = Lerp(-effects.shineWidth, 1 + effects.shineWidth, effects.shineLocation);
    const float distance = std::abs(0.65f * place.x + 0.35f * place.y - center);
    // IsShining also requires a width above 0, which keeps the division from being by zero.
    const float light = effects.IsShining() ? 0.75f * Clamp01(1 - distance / effects.shineWidth) : 0;
    if (effects.shineOnly) return Color::White().WithAlpha(color.a * light);
    return Lerp(color, Color::White().WithAlpha(color.a), light);
}

Color Burn(const Effects& effects, Color color, Vec2 place) {
    // Crossing waves make patches. All of a picture is gone at 0.7, leaving the rest for a pause.
    const float waves =
        std::sin(17 * place.x + 3 * std::sin(11 * place.y)) * std::sin(13 * place.y + 5 * place.x);
    // Places with a larger y burn first. The threshold lies between 0.01 and 0.69.
    const float burnsAt = 0.15f + 0.4f * (1 - place.y) + 0.14f * waves;
    constexpr float RIM = 0.06f;
    // From 1 down to 0 the colour turns into the burn colour, and alpha drops only over the last
    // quarter. A threshold of 0.35 and an amount of 0.32 give 0.5: an even mix, still at full
    // alpha.
    const float left = (burnsAt - effects.burnAmount) / RIM;
    if (left >= 1) return color;
    return Lerp(effects.burnColor, color, Clamp01(left)).WithAlpha(color.a * Clamp01(left * 4));
}

}  // namespace

void ApplyEffects(const Effects& effects, Bitmap& bitmap) {
    ChangePixels(bitmap, [&effects](Color color, Vec2 place) {
        color = Shine(effects, color, place);
        // The test matters: at an amount of 0, Burn would already tint pixels whose threshold is
        // below the rim's 0.06.
        return effects.burnAmount > 0 ? Burn(effects, color, place) : color;
    });
}

void MakeGrey(Bitmap& bitmap) {
    ChangePixels(bitmap, [](Color color, Vec2 /*place*/) {
        const float grey = Luminance(color);
        return Color{grey, grey, grey, color.a};
    });
}

}  // namespace engine

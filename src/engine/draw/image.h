#pragma once

#include "engine/assets/picture.h"
#include "engine/draw/effects.h"
#include "engine/draw/graphic.h"

namespace engine {

/// A picture, multiplied by the colour. Without a picture it draws nothing.
class Image : public Graphic {
public:
    enum class Fit { Stretch, Contain, Cover };
    enum class FillFrom { Left, Right, Bottom, Top };

    const Picture& GetPicture() const { return _picture; }
    void SetPicture(const Picture& picture) { SetVisibleValue(_picture, picture); }
    /// Sizes the node to the picture's own size times `unitsPerPixel`.
    void SetNativeSize(float unitsPerPixel = 1);

    /// How much of it shows, 0..1, from the side that the layout names.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { SetVisibleValue(_fillAmount, Clamp01(amount)); }

    const Effects& GetEffects() const { return _effects; }
    void SetEffects(const Effects& effects) { SetVisibleValue(_effects, effects); }

    void Draw(Brush& brush) const override;
    bool StaysInRect() const override { return true; }
    void Describe(Fields& fields) override;

private:
    Picture _picture;
    Fit _fit = Fit::Contain;
    /// In the picture's pixels: borders that keep their size while the middle stretches.
    Insets _slice;
    /// Node units per picture pixel in those borders.
    float _sliceScale = 1;
    float _radius = 0;
    float _fillAmount = 1;
    FillFrom _fillFrom = FillFrom::Left;
    Effects _effects;
};

}  // namespace engine

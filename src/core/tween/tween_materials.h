#pragma once

#include <memory>

#include "core/tween/tween_extensions.h"
#include "engine/draw/effects.h"

namespace Sorbel {

enum class ColorProperty { Tint, BurnColor };
enum class FloatProperty { ShineLocation, ShineWidth, BurnAmount };

/// The values by which an Image shades its picture, to be read, changed and written back together.
struct MaterialPropertyBlock {
    engine::Color tint;
    engine::Effects effects;

    engine::Color& operator[](ColorProperty id);
    float& operator[](FloatProperty id);
    void ReadFrom(const engine::Image& image);
    void WriteTo(engine::Image& image) const;
};

/// Each moves one property, and leaves the others to whoever else changes them.
namespace TweenExtensions {

TweenCasePtr DOColor(engine::Image& image, ColorProperty colorID, engine::Color color, Timing timing);
TweenCasePtr DoFloat(engine::Image& image, FloatProperty floatId, float value, Timing timing);

/// The same through the caller's block, which holds what was last written.
TweenCasePtr DOPropertyBlockColor(engine::Image& image, ColorProperty colorID,
                                  const std::shared_ptr<MaterialPropertyBlock>& block, engine::Color color,
                                  Timing timing);
TweenCasePtr DOPropertyBlockFloat(engine::Image& image, FloatProperty floatID,
                                  const std::shared_ptr<MaterialPropertyBlock>& block, float value,
                                  Timing timing);

}  // namespace TweenExtensions
}  // namespace Sorbel

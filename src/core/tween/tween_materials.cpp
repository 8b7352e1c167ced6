#include "core/tween/tween_materials.h"

#include "engine/draw/image.h"

using engine::Color;
using engine::Image;

namespace Sorbel {

Color& MaterialPropertyBlock::operator[](ColorProperty id) {
    return id == ColorProperty::Tint ? tint : effects.burnColor;
}

float& MaterialPropertyBlock::operator[](FloatProperty id) {
    if (id == FloatProperty::ShineLocation) return effects.shineLocation;
    return id == FloatProperty::ShineWidth ? effects.shineWidth : effects.burnAmount;
}

void MaterialPropertyBlock::ReadFrom(const Image& image) {
    tint = image.GetColor();
    effects = image.GetEffects();
}

void MaterialPropertyBlock::WriteTo(Image& image) const {
    image.SetColor(tint);
    image.SetEffects(effects);
}

namespace TweenExtensions {
namespace {

using Block = std::shared_ptr<MaterialPropertyBlock>;

template <class Property, class Value>
TweenCasePtr Animate(Image& image, Property id, const Block& block, Value result, Timing timing) {
    const auto set = [&image, id, block](Value value) {
        block->ReadFrom(image);
        (*block)[id] = value;
        block->WriteTo(image);
    };
    block->ReadFrom(image);
    return StartCase(std::make_shared<TweenCaseFunction<Value>>(image, (*block)[id], result, set),
                     timing.time, timing.unscaledTime, timing.tweenType);
}

}  // namespace

TweenCasePtr DOColor(Image& image, ColorProperty colorID, Color color, Timing timing) {
    return Animate(image, colorID, std::make_shared<MaterialPropertyBlock>(), color, timing);
}

TweenCasePtr DoFloat(Image& image, FloatProperty floatId, float value, Timing timing) {
    return Animate(image, floatId, std::make_shared<MaterialPropertyBlock>(), value, timing);
}

TweenCasePtr DOPropertyBlockColor(Image& image, ColorProperty colorID, const Block& block, Color color,
                                  Timing timing) {
    return Animate(image, colorID, block, color, timing);
}

TweenCasePtr DOPropertyBlockFloat(Image& image, FloatProperty floatID, const Block& block, float value,
                                  Timing timing) {
    return Animate(image, floatID, block, value, timing);
}

}  // namespace TweenExtensions
}  // namespace Sorbel

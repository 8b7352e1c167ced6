/*
 * Draws a picture into the brush's area and binds its settings to the layout. Draw fits the
 * picture, clips it to the filled part, then either hands the brush the whole artwork or, for
 * round corners and Cover, a callback that rasterises the visible part with cairo. A slice takes
 * precedence and leaves fit, radius and effects unused.
 */
#include "engine/draw/image.h"

#include <cairo.h>

#include "engine/assets/svg_file.h"
#include "engine/base/hash.h"
#include "engine/layout/binding.h"
#include "engine/render/brush.h"

namespace engine {
namespace {

// A 50x50 picture in a 200x100 area has ratios 4 and 2: Contain takes 2 and gives 100x100, Cover
// takes 4 and gives 200x200, which Draw cuts back to the area.
Rect Fitted(Vec2 pictureSize, const Rect& area, Image::Fit fit) {
    if (fit == Image::Fit::Stretch) return area;
    const Vec2 ratio = area.Size() / pictureSize;
    const float scale = fit == Image::Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    return Rect::Around(area.Center(), pictureSize * scale);
}

// At takes fractions counted from the minimum corner, y upwards, so Right with 0.25 runs from x =
// 0.75 to the maximum corner.
Rect FilledPart(const Rect& area, Image::FillFrom from, float amount) {
    switch (from) {
        case Image::FillFrom::Left: return {area.min, area.At({amount, 1})};
        case Image::FillFrom::Right: return {area.At({1 - amount, 0}), area.max};
        case Image::FillFrom::Bottom: return {area.min, area.At({1, amount})};
        default: return {area.At({0, 1 - amount}), area.max};
    }
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::SetNativeSize(float unitsPerPixel) {
    if (_picture) GetNode().SetSize(_picture.Size() * unitsPerPixel);
}

void Image::Draw(Brush& brush) const {
    const Rect& area = brush.Area();
    if (!_picture || area.IsEmpty() || (_effects.shineOnly && !_effects.IsShining()) || !brush.Reaches(area))
        return;

    SvgFile& file = *_picture.File();
    // A pack's picture that is still being read shows nothing yet.
    if (!file.IsReady()) return;
    const bool sliced = _slice != Insets();
    const Rect fitted = sliced ? area : Fitted(file.Size(), area, _fit);
    const Rect shown = fitted.Intersection(area);
    if (_fillAmount < 1) brush.ClipTo(FilledPart(shown, _fillFrom, _fillAmount));

    if (sliced || (_radius <= 0 && _fit != Fit::Cover)) {
        const Artwork whole = ArtworkOf(file);
        if (sliced) return brush.PaintSliced(whole, _slice, _sliceScale, area, GetColor(), false);
        return brush.Paint(whole, shown, GetColor(), _effects);
    }
    // Grouping turns the picture into a source, so that filling the rounded path cuts its corners.
    // The lambda refers to Draw's locals and is valid only during this call.
    const auto paint = [&](cairo_t* cairo) {
        const Rect frame{{0, 0}, shown.Size()};
        cairo_push_group(cairo);
        const bool drawn = file.Render(cairo, Rect::Around(frame.Center(), fitted.Size()));
        cairo_pop_group_to_source(cairo);
        AddRoundedRect(cairo, frame, _radius);
        cairo_fill(cairo);
        return drawn;
    };
    // File, area size, fit and radius settle what the callback paints, so they form the key; the
    // colour is passed separately and stays out of it.
    brush.Paint({.key = HashOf(file.Id(), area.Size(), _fit, _radius),
                 .size = shown.Size(),
                 .paint = paint,
                 .drawnAway = file.IsDrawnAway()},
                shown, GetColor(), _effects);
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("picture", _picture)("fit", _fit)("radius", _radius)("slice", _slice)("sliceScale", _sliceScale);
    fields("fillAmount", _fillAmount)("fillFrom", _fillFrom);
    fields("shineWidth", _effects.shineWidth)("shineOnly", _effects.shineOnly)("burnColor",
                                                                               _effects.burnColor);
}

}  // namespace engine

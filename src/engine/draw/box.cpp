/*
 * Draws a box by describing a keyed picture of it and letting the brush paint that, stretched
 * where possible. Draw settles the radius, the margin for the shadow and the size to rasterise;
 * KeyOf names the result, and PaintBox makes it with cairo, from the shadow at the back through
 * the edge and the face to the border. The box's alpha stays out of the picture and is applied
 * when it is painted.
 */
#include "engine/draw/box.h"

#include <cairo.h>

#include "engine/base/hash.h"
#include "engine/layout/binding.h"
#include "engine/render/brush.h"

namespace engine {
namespace {

/// Rings that each add a little darkness look like a blur and cost far less.
void PaintShadow(cairo_t* cairo, const BoxStyle& style, Rect body, float radius) {
    constexpr int RINGS = 14;
    body.min.y += style.shadowOffset;
    body.max.y += style.shadowOffset;
    // They are summed as a mask, since a faint colour in eight bits would drift in hue.
    cairo_push_group_with_content(cairo, CAIRO_CONTENT_ALPHA);
    cairo_set_operator(cairo, CAIRO_OPERATOR_ADD);
    for (int ring = 0; ring < RINGS; ++ring) {
        const float along = (static_cast<float>(ring) + 0.5f) / RINGS;
        // The reach runs from 13/14 of the shadow outside the body to as much inside it. The
        // weights 6a(1 - a)/14 are largest for the middle rings and sum to about 1, so the mask is
        // nearly opaque well inside and fades smoothly outwards.
        const float reach = style.shadow * (1 - 2 * along);
        SetSourceColor(cairo, Color::Black().WithAlpha(6 * along * (1 - along) / RINGS));
        AddRoundedRect(cairo, body.Grown(reach), radius + reach);
        cairo_fill(cairo);
    }
    cairo_pattern_t* mask = cairo_pop_group(cairo);
    SetSourceColor(cairo, style.shadowColor);
    cairo_mask(cairo, mask);
    cairo_pattern_destroy(mask);
}

void PaintFace(cairo_t* cairo, const BoxStyle& style, const Rect& face, float radius, Color color) {
    AddRoundedRect(cairo, face, radius);
    if (!style.gradient) {
        SetSourceColor(cairo, color);
        return cairo_fill(cairo);
    }
    const Color end = *style.gradient;
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, face.min.y, 0, face.max.y);
    cairo_pattern_add_color_stop_rgba(gradient, 0, color.r, color.g, color.b, color.a);
    cairo_pattern_add_color_stop_rgba(gradient, 1, end.r, end.g, end.b, end.a);
    cairo_set_source(cairo, gradient);
    cairo_fill(cairo);
    cairo_pattern_destroy(gradient);
}

void PaintBox(cairo_t* cairo, const BoxStyle& style, const Rect& body, float radius, Color color) {
    if (style.shadow > 0) PaintShadow(cairo, style, body, radius);
    // The face gives up `edge` units at the bottom, and the edge shape below starts as many units
    // lower at the top. Equal in height, the two overlap, and only the lower strip of the edge is
    // left showing under the face.
    const Rect face{body.min, body.max - Vec2(0, style.edge)};
    if (style.edge > 0) {
        constexpr float EDGE_SHADE = 0.76f;
        SetSourceColor(cairo, style.edgeColor.value_or((color * EDGE_SHADE).WithAlpha(1)));
        AddRoundedRect(cairo, {body.min + Vec2(0, style.edge), body.max}, radius);
        cairo_fill(cairo);
    }
    if (!style.hollow) PaintFace(cairo, style, face, radius, color);
    if (style.border > 0) {
        SetSourceColor(cairo, style.hollow ? color : style.borderColor);
        cairo_set_line_width(cairo, style.border);
        // Cairo strokes half the width on either side of a path, so the path is moved in by half
        // the border to keep the whole line within the face.
        AddRoundedRect(cairo, face.Grown(-style.border / 2), radius - style.border / 2);
        cairo_stroke(cairo);
    }
}

// Whatever PaintBox reads must go into this key, or boxes that look different would share one. The
// radius is the one already limited by the size, not the style's.
uint64_t KeyOf(const BoxStyle& style, Vec2 size, float radius, Color color) {
    // A value outside the range of colours, so that a missing gradient or edge colour differs from
    // a given one, black or transparent included.
    const Color none{-1, -1, -1, -1};
    return HashOf(size, radius, color, style.gradient.value_or(none), style.edge,
                  style.edgeColor.value_or(none), style.border, style.borderColor, style.hollow, style.shadow,
                  style.shadowOffset, style.shadowColor);
}

}  // namespace

REGISTER_COMPONENT(Box);

void BoxStyle::Describe(Fields& fields) {
    fields("radius", radius)("gradient", gradient)("edge", edge)("edgeColor", edgeColor);
    fields("border", border)("borderColor", borderColor)("hollow", hollow);
    fields("shadow", shadow)("shadowOffset", shadowOffset)("shadowColor", shadowColor);
}

void Box::Draw(Brush& brush) const {
    const Rect& area = brush.Area();
    if (area.IsEmpty()) return;
    if (_style == BoxStyle() && brush.IsUpright()) return brush.Fill(area, GetColor());

    const float radius = std::min({_style.radius, area.Width() / 2, area.Height() / 2});
    const Vec2 pixel = 1.f / brush.Density();
    const float margin = _style.shadow > 0 ? _style.shadow + std::abs(_style.shadowOffset) : 0;
    // The margin counts here because the shadow also varies inside the body, by as much as it
    // reaches out. With radius 10, border 3, edge 2, shadow 4 and offset 1, the margin is 5 and
    // the corner 17.
    const float corner = std::max(radius, _style.border) + _style.edge + margin;

    // Only the corners are rasterised, with a few pixels between them that are stretched. The gap is a
    // power of two so that it, and with it the key, holds still while the box is scaled.
    const float gap = std::exp2(std::ceil(std::log2(8 * std::max(pixel.x, pixel.y))));
    // At densities of 2 and 3, eight pixels are 4 and 2.67 units, and the gap is 4 for both. With
    // a corner of 17 the shortest body is then 38.
    const float shortest = 2 * corner + gap;
    const bool slicedX = brush.IsUpright() && area.Width() > shortest;
    // A gradient runs down the whole face, so stretching a middle strip would distort it; such a
    // box is sliced only across its width.
    const bool slicedY = brush.IsUpright() && area.Height() > shortest && !_style.gradient;
    const Vec2 body(slicedX ? shortest : area.Width(), slicedY ? shortest : area.Height());

    // Made opaque so that a box that fades keeps the same key, and its picture need not change
    // with each step of alpha.
    const Color face = GetColor().WithAlpha(1);
    const Artwork artwork{KeyOf(_style, body, radius, face), body + 2 * margin, [&](cairo_t* cairo) {
                              PaintBox(cairo, _style, Rect::FromSize(Vec2(margin), body), radius, face);
                              return true;
                          }};
    const Color fade = Color::White().WithAlpha(Alpha());
    if (!slicedX && !slicedY) return brush.Paint(artwork, area.Grown(margin), fade);
    // An axis that is not sliced gets a border of 0. On a sliced one, a corner of 17 and a margin
    // of 5 make 22 at either end of a picture 48 long, which leaves just the gap of 4 to stretch.
    const Vec2 border = Vec2(slicedX, slicedY) * (corner + margin);
    brush.PaintSliced(artwork, {border.x, border.y, border.x, border.y}, 1, area.Grown(margin), fade, true);
}

void Box::Describe(Fields& fields) {
    Graphic::Describe(fields);
    _style.Describe(fields);
}

}  // namespace engine

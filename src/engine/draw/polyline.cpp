/*
 * Strokes a list of points as one raster, drawn in white and tinted by the brush. Draw measures
 * the points' bounds and hashes what shapes the line in the same loop, then passes both with a
 * cairo callback.
 */
#include "engine/draw/polyline.h"

#include <cairo.h>

#include "engine/base/hash.h"
#include "engine/layout/binding.h"
#include "engine/render/brush.h"

namespace engine {

REGISTER_COMPONENT(Polyline);

void Polyline::Draw(Brush& brush) const {
    if (_points.size() < 2 || _width <= 0) return;
    if (_worldSpace) brush.ChangeSpace(GetNode().WorldTransform().Inverse());

    Rect area{_points[0], _points[0]};
    uint64_t key = HashOf(_width, _taper, _loop);
    for (const Vec2& point : _points) {
        area = area.Union({point, point});
        key = HashOf(key, point);
    }
    // The margin covers the widest end, so thick strokes and round caps are not cut off.
    area = area.Grown(_width + std::max(_taper, 0.f));

    const auto paint = [&](cairo_t* cairo) {
        const auto lineTo = [&](Vec2 point) {
            // Cairo's y runs downwards, so it is measured from the top of the area.
            cairo_line_to(cairo, point.x - area.min.x, area.max.y - point.y);
        };
        SetSourceColor(cairo, Color::White());
        cairo_set_line_width(cairo, _width);
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        for (size_t index = 0; index < _points.size(); ++index) {
            lineTo(_points[index]);
            if (_taper == 0 || index == 0) continue;
            // A stroke has one width, so a tapering line is stroked piece by piece.
            cairo_set_line_width(cairo, _width + _taper * index / (_points.size() - 1));
            // Width 2 swelling to 4 over three points gives pieces of 3 and 4. Stroking clears the
            // path, so the next piece must start again from this point.
            cairo_stroke(cairo);
            lineTo(_points[index]);
        }
        // In a tapering line the closing piece keeps the end width. Without a loop just a lone
        // point is left there, which strokes nothing.
        if (_loop) lineTo(_points.front());
        cairo_stroke(cairo);
        return true;
    };
    brush.Paint({key, area.Size(), paint}, area, GetColor());
}

void Polyline::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("points", _points)("width", _width)("loop", _loop)("worldSpace", _worldSpace);
}

}  // namespace engine

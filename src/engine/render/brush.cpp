/*
 * Turns the graphics of a frame into draw items in target pixels. DrawPass makes one brush for
 * each graphic that the pass shows and lets the graphic draw with it. The painting methods first
 * drop what lies outside the clip, then fetch a raster from the cache, work out how its pixels map
 * to the target, and end in Add, which appends the item. Items follow the order of the graphics,
 * so later ones lie in front. A camera's picture runs DrawPass again inside the pass under way,
 * into the same list.
 */
#include "engine/render/brush.h"

#include <array>

#include "engine/draw/camera.h"

namespace engine {
namespace {

// Halves go up whatever the sign, unlike with std::round: -0.5 becomes 0 and 0.5 becomes 1. Edges
// one pixel apart therefore stay one pixel apart.
Rect Rounded(const Rect& rect) {
    return {glm::floor(rect.min + 0.5f), glm::floor(rect.max + 0.5f)};
}

/// Where the three slices of one axis begin and end.
struct Slices {
    // Four cuts, in the area's units; slice i lies between cuts i and i + 1.
    std::array<float, 4> area;
    // In raster pixels. The ranges need not touch, as a plain middle uses only one pixel of its
    // own.
    std::array<std::pair<float, float>, 3> source;
};

/// `near` and `far` are the borders in raster pixels; `unit` is the length of one of those on the area.
Slices Slice(float from, float to, float extent, float near, float far, float unit, bool plainMiddle) {
    // Borders grow to whole pixels but leave at least one for the middle: with an extent of 10 and
    // borders of 7 and 7, near becomes 4 and far 5.
    near = std::min(std::ceil(near), std::floor((extent - 1) / 2));
    far = std::min(std::ceil(far), extent - 1 - near);
    const bool unsliced = near + far == 0;
    // The signed length of one border pixel on the area, negative when the axis runs from high to
    // low. If the area is too short for both borders they shrink alike: 8 and 8 pixels on a length
    // of 12 give 0.75 each, and the middle vanishes. Without borders, the zero step avoids a
    // division by zero.
    const float step =
        std::copysign(unsliced ? 0 : std::min(unit, std::abs(to - from) / (near + far)), to - from);
    const float middle = std::floor((near + extent - far - 1) / 2);
    const auto stretched =
        plainMiddle && !unsliced ? std::pair(middle, middle + 1) : std::pair(near, extent - far);
    return {{from, from + near * step, to - far * step, to},
            {{{0, near}, stretched, {extent - far, extent}}}};
}

}  // namespace

void FrameInProgress::DrawPass(const Pass& pass, const Affine& toTarget, const Rect& clip, float alpha) {
    for (const Placed& placed : graphics) {
        if (!pass.Shows(placed)) continue;
        Brush brush(*this, placed, toTarget, clip, alpha);
        static_cast<const Graphic*>(placed.component)->Draw(brush);
    }
}

Brush::Brush(FrameInProgress& frame, const Placed& placed, const Affine& worldToTarget, const Rect& clip,
             float alpha)
    : _frame(frame),
      _area(placed.rect),
      _transform(worldToTarget * placed.world),
      _clip(clip),
      _alpha(alpha * placed.alpha),
      _grey(static_cast<const Graphic*>(placed.component)->IsGrey()) {
    // A clip that covers everything leaves the pass's own clip as it is; any other finite one is
    // mapped to the target and rounded to whole pixels.
    if (placed.clip.IsEmpty()) {
        _clip = {};
    } else if (placed.clip != Rect::Everything()) {
        _clip = _clip.Intersection(Rounded(worldToTarget.Bounds(placed.clip)));
    }
}

// The clip can only narrow, and stays so for everything this brush draws later. For a turned area
// it is the bounding box.
void Brush::ClipTo(const Rect& area) {
    _clip = _clip.Intersection(Rounded(_transform.Bounds(area)));
}

void Brush::Fill(const Rect& area, Color color) {
    if (!Reaches(area)) return;

    // With no bitmap, a unit square serves as the source that is stretched over the area.
    const Rect unit{{0, 0}, {1, 1}};
    Add({}, unit, _transform * Affine::Between(unit, area), color, true);
}

void Brush::Paint(const Artwork& artwork, const Rect& area, Color tint, const Effects& effects) {
    if (!Reaches(area)) return;
    Raster raster = Rasterise(artwork, area.Size());
    if (!raster.bitmap) return;
    if (!effects.IsNone()) {
        // The cached bitmap is shared with other users of the raster, so effects go onto a copy.
        auto changed = std::make_shared<Bitmap>(*raster.bitmap);
        ApplyEffects(effects, *changed);
        raster.bitmap = std::move(changed);
    }
    const Rect source{{0, 0}, raster.bitmap->Size()};
    Affine transform = _transform * Onto(raster, area);
    const bool sharp =
        raster.exact && IsUpright() && glm::distance(transform.Bounds(source).Size(), source.Size()) < 1;
    if (sharp) {
        // Pixel for pixel, so that it is neither resampled nor stretched by the rounding of its two ends.
        const Vec2 sign = glm::sign(Vec2(transform.xAxis.x, transform.yAxis.y));
        // Keeps the centre while setting the scale to one. A source 20 pixels wide that lands on
        // 100.3 to 120.7 has its centre at 110.5, so it starts at 100.5, rounded to 101, and stays
        // 20 wide. Rounding both ends would give 100 to 121, which is 21.
        const Vec2 origin = transform(source.Center()) - source.Center() * sign;
        transform = Affine::Place(glm::floor(origin + 0.5f), 0, sign);
    }
    Add(raster, source, transform, tint, sharp);
}

void Brush::PaintSliced(const Artwork& artwork, const Insets& slice, float scale, const Rect& area,
                        Color tint, bool plainMiddle) {
    if (!Reaches(area)) return;
    // Sized by the artwork and not by the area, so one raster serves areas of any size.
    const Raster raster = Rasterise(artwork, artwork.size * scale);
    if (!raster.bitmap) return;
    const Vec2 pixels = raster.extent / artwork.size;
    const Vec2 unit = raster.exact ? 1.f / Density() : scale / pixels;
    const Slices x = Slice(area.min.x, area.max.x, raster.extent.x, slice.left * pixels.x,
                           slice.right * pixels.x, unit.x, plainMiddle);
    // Runs from the top down, since raster rows go down while the area's y goes up.
    const Slices y = Slice(area.max.y, area.min.y, raster.extent.y, slice.top * pixels.y,
                           slice.bottom * pixels.y, unit.y, plainMiddle);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect source{{x.source[column].first, y.source[row].first},
                              {x.source[column].second, y.source[row].second}};
            const Rect piece{{x.area[column], y.area[row]}, {x.area[column + 1], y.area[row + 1]}};
            // A side without a border has an empty slice.
            if (source.IsEmpty()) continue;
            // Neighbours must round their common edge from the very same number, or a seam opens.
            const Affine transform =
                IsUpright() ? Affine::Between(source, Rounded({_transform(piece.min), _transform(piece.max)}))
                            : _transform * Affine::Between(source, piece);
            Add(raster, source, transform, tint, IsUpright());
        }
    }
}

void Brush::PaintPart(const Artwork& artwork, const Rect& area, const Rect& part, const Affine& change,
                      Color tint) {
    // The piece is tested where it ends up, not where it was cut from.
    if (!Reaches(change.Bounds(part))) return;
    const Raster raster = Rasterise(artwork, area.Size());
    if (!raster.bitmap) return;
    const Affine onto = Onto(raster, area);
    const Rect source = Rounded(onto.Inverse().Bounds(part)).Intersection({{0, 0}, raster.bitmap->Size()});
    // Read from right to left: raster to area, then the move within the node's space, then to the
    // target.
    if (!source.IsEmpty()) Add(raster, source, _transform * change * onto, tint, false);
}

void Brush::PaintCamera(const Camera& camera, float alpha) {
    // A camera that shows a graphic which paints a camera could recurse without end, so views are
    // drawn one level deep.
    if (_frame.insideCameraView || !Reaches(_area)) return;
    const Rect view = camera.View();
    // Keeps the camera's height and takes the width from the area's proportions: a view 10 high on
    // an area of 300 by 100 shows 30 by 10.
    const Rect shown = Rect::Around(view.Center(), _area.Size() * (view.Height() / _area.Height()));
    ClipTo(_area);
    _frame.insideCameraView = true;
    _frame.DrawPass({view, &camera}, _transform * Affine::Between(shown, _area), _clip, _alpha * alpha);
    _frame.insideCameraView = false;
}

bool Brush::Reaches(const Rect& area) const {
    return !area.IsEmpty() && _transform.Bounds(area).Overlaps(_clip);
}

Raster Brush::Rasterise(const Artwork& artwork, Vec2 size) {
    return _frame.cache.Get(artwork, size * Density(), _grey);
}

Affine Brush::Onto(const Raster& raster, const Rect& area) {
    return Affine::Between({{0, 0}, raster.extent}, {{area.min.x, area.max.y}, {area.max.x, area.min.y}});
}

void Brush::Add(const Raster& raster, const Rect& source, const Affine& transform, Color tint, bool snap) {
    // Greying the raster is not enough, because a coloured tint would colour it again.
    if (_grey) tint.r = tint.g = tint.b = Luminance(tint);
    DrawItem item{raster.bitmap, source, transform, {}, tint.WithAlpha(Clamp01(tint.a * _alpha)), snap};
    if (snap) {
        // Left unsorted for the transform, so that a mirrored picture stays mirrored; only the
        // bounds need the smaller corner first.
        const Rect corners = Rounded({transform(source.min), transform(source.max)});
        item.transform = Affine::Between(source, corners);
        item.bounds = {glm::min(corners.min, corners.max), glm::max(corners.min, corners.max)};
    } else {
        // The half source pixel leaves room for the blended edge. The half target pixel turns
        // rounding into rounding outwards: 10.7 to 20.2 becomes 10 to 21.
        item.bounds = Rounded(transform.Bounds(source.Grown(0.5f)).Grown(0.5f));
    }
    item.bounds = item.bounds.Intersection(_clip);

    // Thinner than this it cannot be seen, and the painters cannot invert its transform.
    constexpr float THINNEST = 0.02f;
    // Measured after snapping, which may have collapsed a thin item to nothing.
    const Vec2 scale = item.transform.Scale();
    const bool visible =
        !item.bounds.IsEmpty() && item.tint.a >= 1.f / 255 && std::min(scale.x, scale.y) > THINNEST;
    if (visible) _frame.items.push_back(std::move(item));
}

}  // namespace engine

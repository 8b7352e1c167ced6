/*
 * Paints a draw list into a 32-bit pixel buffer with pixman. Paint clips the target to the damaged
 * rectangles, lays down the background and composites the items in list order, so that later ones
 * cover earlier ones. Flat items become solid fills; the others go through PaintBitmap, which
 * tints or fades them and then copies or resamples their pixels. The buffer for tinted copies is
 * reused from item to item.
 */
#include "engine/render/software_painter.h"

#include <algorithm>

#include <pixman.h>

namespace engine {
namespace {

struct Unref {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, Unref>;

// Wraps the caller's pixels without copying them, so they must outlive the image. The pitch is in
// pixels while pixman wants the row stride in bytes, hence the factor of four.
PixmanImage ImageOver(const uint32_t* pixels, IntVec2 size, int pitch) {
    return PixmanImage(
        pixman_image_create_bits(PIXMAN_a8r8g8b8, size.x, size.y, const_cast<uint32_t*>(pixels), pitch * 4));
}

// pixman takes premultiplied channels of 16 bits. Multiplying a byte by 0x101 repeats it in both
// halves: 0.5 rounds to 128 and becomes 0x8080, and 1 becomes 0xFFFF.
PixmanImage Solid(Color color) {
    const auto word = [](float value) {
        return static_cast<uint16_t>(std::lround(Clamp01(value) * 255) * 0x101);
    };
    const pixman_color_t premultiplied{word(color.r * color.a), word(color.g * color.a),
                                       word(color.b * color.a), word(color.a)};
    return PixmanImage(pixman_image_create_solid_fill(&premultiplied));
}

void Composite(pixman_image_t* source, pixman_image_t* mask, pixman_image_t* target, const Rect& area,
               IntVec2 sourceCorner = {0, 0}) {
    const IntVec2 corner(area.min);
    const IntVec2 size(area.Size());
    pixman_image_composite32(PIXMAN_OP_OVER, source, mask, target, sourceCorner.x, sourceCorner.y, 0, 0,
                             corner.x, corner.y, size.x, size.y);
}

// The image keeps its own copy of the region, so the local one is released at once. Overlapping
// rectangles are united, and with none at all the region is empty and nothing is painted.
void ClipTo(pixman_image_t* image, const std::vector<Rect>& rects) {
    std::vector<pixman_box32_t> boxes;
    for (const Rect& rect : rects) {
        const IntVec2 min(rect.min);
        const IntVec2 max(rect.max);
        boxes.push_back({min.x, min.y, max.x, max.y});
    }
    pixman_region32_t region;
    pixman_region32_init_rects(&region, boxes.data(), static_cast<int>(boxes.size()));
    pixman_image_set_clip_region32(image, &region);
    pixman_region32_fini(&region);
}

/// Multiplies channel by channel, which is what a mask with component alpha does.
void CopyTinted(pixman_image_t* from, Color tint, pixman_image_t* to, IntVec2 size) {
    // The bitmap serves as the mask and the tint as the source. Without component alpha only the
    // bitmap's alpha would count, and the picture would turn into a silhouette in the tint's
    // colour.
    pixman_image_set_component_alpha(from, 1);
    pixman_image_composite32(PIXMAN_OP_SRC, Solid(tint).get(), from, to, 0, 0, 0, 0, 0, 0, size.x, size.y);
}

// pixman looks up a source position for each target pixel, so the matrix leads from target to
// source, in 16.16 fixed point: 0.5 becomes 32768. With hard edges, reads beyond the source repeat
// its border pixels; otherwise they give transparency, which lets the filter soften the outline.
void Resample(pixman_image_t* image, const Affine& fromTarget, bool smooth, bool hardEdges) {
    const auto fixed = [](float value) { return static_cast<pixman_fixed_t>(std::llround(value * 65536.0)); };
    const pixman_transform_t matrix{
        {{fixed(fromTarget.xAxis.x), fixed(fromTarget.yAxis.x), fixed(fromTarget.origin.x)},
         {fixed(fromTarget.xAxis.y), fixed(fromTarget.yAxis.y), fixed(fromTarget.origin.y)},
         {0, 0, pixman_fixed_1}}};
    pixman_image_set_transform(image, &matrix);
    pixman_image_set_filter(image, smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_set_repeat(image, hardEdges ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
}

}  // namespace

void SoftwarePainter::Paint(const DrawList& list, const std::vector<Rect>& damage, uint32_t* pixels,
                            int pitch) {
    const PixmanImage target = ImageOver(pixels, list.size, pitch);
    ClipTo(target.get(), damage);
    // The alpha is forced to 1, so that the background replaces the old pixels instead of blending
    // with them.
    Composite(Solid(list.background.WithAlpha(1)).get(), nullptr, target.get(), {{0, 0}, list.size});

    for (const DrawItem& item : list.items) {
        if (std::ranges::none_of(damage, [&item](const Rect& rect) { return rect.Overlaps(item.bounds); }))
            continue;
        const IntVec2 corner(item.source.min);
        if (!item.bitmap) {
            Composite(Solid(item.tint).get(), nullptr, target.get(), item.bounds);
        } else if (item.snapped && item.source.Size() == Vec2(1)) {
            const Color color = item.bitmap->ColorAt(corner.x, corner.y) * item.tint;
            Composite(Solid(color).get(), nullptr, target.get(), item.bounds);
        } else {
            PaintBitmap(item, target.get());
        }
    }
}

void SoftwarePainter::PaintBitmap(const DrawItem& item, pixman_image_t* target) {
    const IntVec2 corner(item.source.min);
    const IntVec2 size(item.source.Size());
    PixmanImage source = ImageOver(&item.bitmap->At(corner.x, corner.y), size, item.bitmap->Size().x);
    PixmanImage fade;
    // A tint that differs from white only in its alpha needs no copy of the pixels, because a mask
    // can apply it. In the tinted copy the alpha is already multiplied in, so no fade is set
    // there.
    if (item.tint.WithAlpha(1) != Color::White()) {
        _tinted.resize(std::max(_tinted.size(), static_cast<size_t>(size.x) * size.y));
        PixmanImage tinted = ImageOver(_tinted.data(), size, size.x);
        CopyTinted(source.get(), item.tint, tinted.get(), size);
        source = std::move(tinted);
    } else if (item.tint.a < 1) {
        fade = Solid(item.tint);
    }

    // From the corner of the bounds to the corner of the source, which keeps the numbers small.
    const Affine fromTarget = Affine::Translation(-item.source.min) * item.transform.Inverse() *
                              Affine::Translation(item.bounds.min);
    const Vec2 scale(item.transform.xAxis.x, item.transform.yAxis.y);
    if (item.snapped && scale == Vec2(1)) {
        return Composite(source.get(), fade.get(), target, item.bounds,
                         IntVec2(glm::round(fromTarget.origin)));
    }
    // Along an axis that is unscaled or has a single source pixel, stretching only repeats lines.
    // A 1x20 source drawn 50 wide at a vertical scale of 1 therefore needs no smoothing.
    const bool repeatsLines = (size.x == 1 || scale.x == 1) && (size.y == 1 || scale.y == 1);
    Resample(source.get(), fromTarget, !(item.snapped && repeatsLines), item.snapped);
    Composite(source.get(), fade.get(), target, item.bounds);
}

}  // namespace engine

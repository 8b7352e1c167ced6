#pragma once

#include <unordered_map>
#include <unordered_set>

#include "engine/render/bitmap.h"

namespace engine {

/// Something that can be drawn at any scale.
struct Artwork {
    /// Equal keys promise equal pictures.
    uint64_t key;
    Vec2 size;
    /// Draws from (0, 0) to `size`, y down. False when a part of it is still being drawn elsewhere: that
    /// raster is not kept, and a later frame asks again.
    std::function<bool(cairo_t*)> paint;
    /// Whether it may be stretched by up to half a pixel to fill whole pixels. Text may not.
    bool wholePixels = true;
    /// Drawn elsewhere at a cost, as a pack's picture is: while its size changes, it is not drawn anew
    /// until the size has held for a moment.
    bool drawnAway = false;
};

/// The whole picture.
Artwork ArtworkOf(class SvgFile& file);

struct Raster {
    /// Null while the artwork is being drawn elsewhere and no other size of it can stand in.
    std::shared_ptr<const Bitmap> bitmap;
    /// The part of the bitmap that the artwork fills.
    Vec2 extent;
    /// It was made for the size that was asked for.
    bool exact;
};

/// Rasterises artwork at the size it has on screen and keeps the result. While something grows or shrinks,
/// a raster of a nearby size stands in; when it comes to rest it is rasterised sharply. Artwork drawn away
/// comes to rest only once its size has held for SETTLE_SECONDS: until then the nearest size stands in,
/// however far it is stretched, so that a window being resized does not have it drawn at every step.
class RasterCache {
public:
    static constexpr double SETTLE_SECONDS = 0.3;

    Raster Get(const Artwork& artwork, Vec2 pixels, bool grey);

    /// With `exactOnly` nothing stands in, as for a screenshot. `now` is in seconds, on any clock that
    /// moves with the frames: a size of artwork drawn away settles only once it has moved on.
    void BeginFrame(bool exactOnly, double now);
    /// Drops the rasters used longest ago while more than `byteBudget` is held.
    void EndFrame(size_t byteBudget);
    /// Whether the last frame used a stand-in, so that another frame would be sharper.
    bool HasStandIns() const { return !_standIns.empty(); }

private:
    struct Entry {
        std::shared_ptr<const Bitmap> bitmap;
        Vec2 extent;
        uint64_t lastUsed;
    };

    /// The nearest other size, only one that is not enlarged too far when `sharpEnough`.
    Entry* FindStandIn(uint64_t key, Vec2 extent, bool sharpEnough = true);
    /// Artwork drawn away, at a size that it has not been rasterised at: the nearest other size until the
    /// request has held for long enough.
    Raster Settle(uint64_t request, uint64_t key, const Artwork& artwork, Vec2 extent, bool grey);
    /// While the artwork is being drawn elsewhere: the nearest other size, or nothing.
    Raster WhileAway(uint64_t key, Vec2 extent);
    /// Null when the artwork is not all there yet.
    Entry* Rasterise(uint64_t key, const Artwork& artwork, Vec2 extent, bool grey);
    Raster Use(Entry& entry, bool exact) const;

    std::unordered_multimap<uint64_t, Entry> _entries;
    /// The requests that were answered with a stand-in, in this frame and the one before.
    std::unordered_set<uint64_t> _standIns;
    std::unordered_set<uint64_t> _earlierStandIns;
    /// Those of artwork drawn away, since when they have been asked for in every frame.
    std::unordered_map<uint64_t, double> _settling;
    std::unordered_map<uint64_t, double> _earlierSettling;
    double _now = 0;
    size_t _bytes = 0;
    uint64_t _frame = 0;
    bool _exactOnly = false;
};

}  // namespace engine

#include "engine/render/raster_cache.h"

#include <algorithm>

#include <cairo.h>

#include "engine/assets/svg_file.h"
#include "engine/base/hash.h"
#include "engine/draw/effects.h"

namespace engine {
namespace {

constexpr float LARGEST_SIDE = 4096;
/// A stand-in may be enlarged this much before it looks soft.
constexpr float MOST_ENLARGEMENT = 1.25f;

// Used both when adding and when dropping an entry, so that _bytes stays balanced. The fixed part
// makes many tiny bitmaps count too.
size_t BytesOf(const Bitmap& bitmap) {
    constexpr size_t BOOKKEEPING = 256;
    return bitmap.Pixels().size_bytes() + BOOKKEEPING;
}

// At least one pixel a side, so that no bitmap is empty. Each side is limited on its own.
Vec2 ExtentFor(const Artwork& artwork, Vec2 pixels) {
    return glm::clamp(artwork.wholePixels ? glm::round(pixels) : pixels, 1.f, LARGEST_SIDE);
}

}  // namespace

Artwork ArtworkOf(SvgFile& file) {
    // The paint function holds a reference to the file, which must outlive the artwork.
    return {.key = HashOf(file.Id()),
            .size = file.Size(),
            .paint =
                [&file](cairo_t* cairo) {
                    return file.Render(cairo, {{0, 0}, file.Size()});
                },
            .drawnAway = file.IsDrawnAway()};
}

Raster RasterCache::Get(const Artwork& artwork, Vec2 pixels, bool grey) {
    // Grey and coloured rasters of one artwork are kept apart under complementary keys.
    const uint64_t key = grey ? ~artwork.key : artwork.key;
    const Vec2 extent = ExtentFor(artwork, pixels);
    const auto [first, last] = _entries.equal_range(key);
    for (auto entry = first; entry != last; ++entry) {
        if (glm::distance(entry->second.extent, extent) < 0.05f) return Use(entry->second, true);
    }

    // Identifies the size in sixteenths of a pixel, so tiny jitter still counts as the same
    // request: 100.50 and 100.53 both give 1608.
    const uint64_t request = HashOf(key, IntVec2(glm::min(pixels, LARGEST_SIDE) * 16.f));
    if (artwork.drawnAway && !_exactOnly && first != last) return Settle(request, key, artwork, extent, grey);
    if (_exactOnly || first == last || _earlierStandIns.contains(request)) {
        if (Entry* made = Rasterise(key, artwork, extent, grey)) return Use(*made, true);
        return WhileAway(key, extent);
    }
    _standIns.insert(request);
    // A raster made 125 wide for a request of 100 serves growth up to 156, as it may be enlarged
    // by 1.25 in turn.
    if (Entry* standIn = FindStandIn(key, extent)) return Use(*standIn, false);
    // It is growing: leave room for the next frames.
    if (Entry* made = Rasterise(key, artwork, ExtentFor(artwork, pixels * MOST_ENLARGEMENT), grey)) {
        return Use(*made, false);
    }
    return WhileAway(key, extent);
}

void RasterCache::BeginFrame(bool exactOnly, double now) {
    ++_frame;
    _exactOnly = exactOnly;
    _now = now;
    // What this frame records becomes the earlier set of the next, and anything not asked for
    // again is forgotten.
    _earlierStandIns = std::exchange(_standIns, {});
    _earlierSettling = std::exchange(_settling, {});
}

void RasterCache::EndFrame(size_t byteBudget) {
    if (_bytes <= byteBudget) return;
    std::vector<decltype(_entries)::iterator> unused;
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        // Rasters used in this frame are kept even if they alone exceed the budget.
        if (entry->second.lastUsed != _frame) unused.push_back(entry);
    }
    std::ranges::sort(unused, {}, [](const auto& entry) { return entry->second.lastUsed; });
    for (const auto& entry : unused) {
        if (_bytes <= byteBudget) break;
        _bytes -= BytesOf(*entry->second.bitmap);
        // Erasing leaves the other collected iterators valid. A draw item that shares the bitmap
        // keeps it alive.
        _entries.erase(entry);
    }
}

RasterCache::Entry* RasterCache::FindStandIn(uint64_t key, Vec2 extent, bool sharpEnough) {
    Entry* best = nullptr;
    const auto [first, last] = _entries.equal_range(key);
    for (auto candidate = first; candidate != last; ++candidate) {
        Entry& entry = candidate->second;
        const Vec2 reach = entry.extent * MOST_ENLARGEMENT;
        // Only enlargement is limited, on both sides: 80 wide serves up to 100, while a larger
        // raster may shrink by any amount.
        if (sharpEnough && (reach.x < extent.x || reach.y < extent.y)) continue;
        if (!best || glm::distance(entry.extent, extent) < glm::distance(best->extent, extent)) best = &entry;
    }
    return best;
}

Raster RasterCache::Settle(uint64_t request, uint64_t key, const Artwork& artwork, Vec2 extent, bool grey) {
    const auto earlier = _earlierSettling.find(request);
    // The start time survives only if the size was asked for in the previous frame too; one frame
    // without it starts the wait again.
    const double since = earlier == _earlierSettling.end() ? _now : earlier->second;
    // Recorded even once the wait is over, so that if the artwork is not complete yet, the next
    // frame tries again at once.
    _settling[request] = since;
    if (_now - since < SETTLE_SECONDS) {
        // So that frames go on until it has held.
        _standIns.insert(request);
    } else if (Entry* made = Rasterise(key, artwork, extent, grey)) {
        return Use(*made, true);
    }
    return WhileAway(key, extent);
}

Raster RasterCache::WhileAway(uint64_t key, Vec2 extent) {
    Entry* nearest = FindStandIn(key, extent, false);
    // An empty raster has a null bitmap, on which Brush draws nothing.
    return nearest ? Use(*nearest, false) : Raster{};
}

RasterCache::Entry* RasterCache::Rasterise(uint64_t key, const Artwork& artwork, Vec2 extent, bool grey) {
    // The bitmap has whole pixels while the extent may not: an extent of 100.5 gets 101 pixels,
    // and the artwork fills just 100.5 of them.
    auto bitmap = std::make_shared<Bitmap>(IntVec2(glm::ceil(extent)));
    bool complete = false;
    bitmap->Paint([&](cairo_t* cairo) {
        cairo_scale(cairo, extent.x / artwork.size.x, extent.y / artwork.size.y);
        complete = artwork.paint(cairo);
    });
    if (!complete) return nullptr;
    if (grey) MakeGrey(*bitmap);
    _bytes += BytesOf(*bitmap);
    // The address stays valid when the map grows, until EndFrame erases the entry.
    return &_entries.emplace(key, Entry{std::move(bitmap), extent, _frame})->second;
}

Raster RasterCache::Use(Entry& entry, bool exact) const {
    // Marks the entry as in use, which keeps EndFrame from dropping it in this frame.
    entry.lastUsed = _frame;
    return {entry.bitmap, entry.extent, exact};
}

}  // namespace engine

#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/raster_cache.h"

namespace engine {

/// Turns the scene into draw lists for a target of any size, in which the game's screen is centred.
class Renderer {
public:
    /// Where the game's screen lies in a target of that size.
    static Rect Viewport(IntVec2 targetSize);

    /// Whether a new list could differ from the last one.
    bool IsOutdated(IntVec2 targetSize) const;
    /// With `exact`, everything is rasterised at its very size even in the middle of an animation.
    DrawList Build(IntVec2 targetSize, bool exact = false);
    /// The scene as it is now, painted in software.
    Bitmap Screenshot(IntVec2 size);

private:
    RasterCache _cache;
    IntVec2 _size{0};
    uint64_t _revision = 0;
};

}  // namespace engine

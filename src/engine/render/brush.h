#pragma once

#include "engine/draw/effects.h"
#include "engine/draw/scene_walk.h"
#include "engine/render/draw_list.h"
#include "engine/render/raster_cache.h"

namespace engine {

class Camera;

/// What the graphics of one frame are drawn from and into.
struct FrameInProgress {
    const std::vector<Placed>& graphics;
    RasterCache& cache;
    std::vector<DrawItem>& items;
    bool insideCameraView = false;

    /// Draws what `pass` shows; `toTarget` lays the world onto the target's pixels.
    void DrawPass(const Pass& pass, const Affine& toTarget, const Rect& clip, float alpha);
};

/// Turns what a Graphic wants to show, in its node's units, into draw items.
class Brush {
public:
    Brush(FrameInProgress& frame, const Placed& placed, const Affine& worldToTarget, const Rect& clip,
          float alpha);

    /// The node's rectangle.
    const Rect& Area() const { return _area; }
    bool IsUpright() const { return _transform.IsAxisAligned(); }
    /// Target pixels per unit.
    Vec2 Density() const { return _transform.Scale(); }
    /// Whether any of `area` would show.
    bool Reaches(const Rect& area) const;
    void ClipTo(const Rect& area);
    /// From now on, areas are given in the space that `toNode` maps to the node's.
    void ChangeSpace(const Affine& toNode) { _transform = _transform * toNode; }

    /// Only while upright.
    void Fill(const Rect& area, Color color);
    void Paint(const Artwork& artwork, const Rect& area, Color tint, const Effects& effects = {});
    /// The borders `slice` of the artwork keep their size, times `scale`, and its middle stretches. With
    /// `plainMiddle` the artwork does not change along the stretch, so that one line of pixels is repeated.
    void PaintSliced(const Artwork& artwork, const Insets& slice, float scale, const Rect& area, Color tint,
                     bool plainMiddle);
    /// The piece `part` of what Paint would put on `area`, moved by `change`.
    void PaintPart(const Artwork& artwork, const Rect& area, const Rect& part, const Affine& change,
                   Color tint);
    void PaintCamera(const Camera& camera, float alpha);

private:
    Raster Rasterise(const Artwork& artwork, Vec2 size);
    /// From the raster's pixels to `area`.
    static Affine Onto(const Raster& raster, const Rect& area);
    void Add(const Raster& raster, const Rect& source, const Affine& transform, Color tint, bool snap);

    FrameInProgress& _frame;
    Rect _area;
    Affine _transform;
    Rect _clip;
    float _alpha;
    bool _grey;
};

}  // namespace engine

/*
 * Turns the current scene into a draw list for a target and remembers the size and scene revision
 * it was built from, so that a caller can ask whether a rebuild is worthwhile. Building lays the
 * scene out, collects its graphics and runs them through the screen passes, between the raster
 * cache's BeginFrame and EndFrame.
 */
#include "engine/render/renderer.h"

#include "engine/assets/picture_worker.h"
#include "engine/base/frame_time.h"
#include "engine/base/globals.h"
#include "engine/base/screen.h"
#include "engine/draw/camera.h"
#include "engine/render/brush.h"
#include "engine/render/software_painter.h"
#include "engine/scene/scene.h"

namespace engine {

// The smaller ratio keeps the aspect: an 800x600 screen in a 1000x600 target has ratios 1.25 and
// 1, so it stays 800x600 and starts at x = 100. The floor puts that corner on a whole pixel when
// the bars are uneven.
Rect Renderer::Viewport(IntVec2 targetSize) {
    const Vec2 ratio = Vec2(targetSize) / Screen().Size();
    const Vec2 size = glm::max(glm::round(Screen().Size() * std::min(ratio.x, ratio.y)), 1.f);
    return Rect::FromSize(glm::floor((Vec2(targetSize) - size) / 2.f), size);
}

bool Renderer::IsOutdated(IntVec2 targetSize) const {
    const PictureWorker* pictures = FindService<PictureWorker>();
    return targetSize != _size || Scene::Current().Revision() != _revision || _cache.HasStandIns() ||
           (pictures && pictures->HasNews());
}

DrawList Renderer::Build(IntVec2 targetSize, bool exact) {
    if (PictureWorker* pictures = FindService<PictureWorker>()) pictures->Deliver();
    Scene& scene = Scene::Current();
    scene.UpdateLayout();
    _size = targetSize;
    // Read after the layout, so that changes made by the layout itself do not make this list look
    // outdated.
    _revision = scene.Revision();

    const Camera* main = Camera::Main();
    DrawList list{targetSize, main ? main->Background() : Camera::DEFAULT_BACKGROUND, {}};
    const Rect viewport = Viewport(targetSize);
    // Swapping the two y values makes the mapping from a pass's view flip the vertical axis.
    const Rect upsideDown{{viewport.min.x, viewport.max.y}, {viewport.max.x, viewport.min.y}};
    const std::vector<Placed> graphics = CollectGraphics(scene.Root());

    _cache.BeginFrame(exact, Time().unscaledElapsed);
    FrameInProgress frame{graphics, _cache, list.items};
    for (const Pass& pass : ScreenPasses())
        frame.DrawPass(pass, Affine::Between(pass.view, upsideDown), viewport, 1);
    // Enough for the home screen and a game, so that going between them rasterises nothing.
    constexpr size_t CACHED_SCREENS = 4;
    _cache.EndFrame(CACHED_SCREENS * sizeof(uint32_t) *
                    static_cast<size_t>(viewport.Width() * viewport.Height()));
    if (PictureWorker* pictures = FindService<PictureWorker>()) pictures->EndFrame();
    return list;
}

Bitmap Renderer::Screenshot(IntVec2 size) {
    DrawList list = Build(size, true);
    // A pack's pictures are measured and then drawn away from the frame: a shot waits for both.
    while (PictureWorker* pictures = FindService<PictureWorker>()) {
        if (!pictures->Settle()) break;
        list = Build(size, true);
    }
    Bitmap bitmap(size);
    SoftwarePainter().Paint(list, {{{0, 0}, size}}, bitmap.Pixels().data(), size.x);
    return bitmap;
}

}  // namespace engine

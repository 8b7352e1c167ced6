/*
 * Looks for its camera among the enabled ones, or takes the first off-screen one if none is set,
 * and has the brush paint it; without a match it draws nothing.
 */
#include "engine/draw/camera_view.h"

#include "engine/layout/binding.h"
#include "engine/render/brush.h"

namespace engine {

REGISTER_COMPONENT(CameraView);

void CameraView::Draw(Brush& brush) const {
    for (const Camera* camera : EnabledCameras()) {
        if (_camera ? camera == _camera.Get() : camera->IsOffscreen())
            return brush.PaintCamera(*camera, Alpha());
    }
}

void CameraView::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("camera", _camera);
}

}  // namespace engine

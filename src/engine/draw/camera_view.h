#pragma once

#include "engine/draw/camera.h"
#include "engine/draw/graphic.h"

namespace engine {

/// Shows in its rectangle what a camera sees, like a texture that the camera draws to: the camera's
/// height fills the rectangle's. It is empty while the camera is off.
class CameraView : public Graphic {
public:
    /// Without one, it shows the first enabled off-screen camera.
    void SetCamera(Camera* camera) { SetVisibleValue(_camera, Handle<Camera>(camera)); }

    void Draw(Brush& brush) const override;
    void Describe(Fields& fields) override;

private:
    Handle<Camera> _camera;
};

}  // namespace engine

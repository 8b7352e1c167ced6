#pragma once

// Components that size a camera to the screen, each once.

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

/// Sizes a camera that draws to a texture; a 9:16 screen gets a slightly wider view than the others.
class SettingTextureOrtho : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;

    engine::Handle<engine::Camera> _textureCam;
};

/// Makes the main camera show the whole of `rink`.
class CameraScript : public engine::Component {
public:
    engine::Handle<engine::Node> rink;

    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
};

/// Marks an element whose rectangle is larger than it looks, to be easier to hit.
class RaycastPaddingHelper : public engine::Component {};

namespace Tamrix::MiniGames {

/// Makes the main camera show the width that `_orthoRatio` gives on a screen shaped like `_sizeRatio`.
class CameraScaler : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;

    engine::Vec2 _sizeRatio{16, 9};
    float _orthoRatio = 7.8f;
    /// A note for the designer; the size does not depend on it.
    bool _isPortrait = true;
};

}  // namespace Tamrix::MiniGames

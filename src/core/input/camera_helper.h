#pragma once

#include "core/singletons/component_singletons.h"

/// Tells where the finger is, as seen by the camera on its node or else the main one.
class CameraHelper : public ActiveComponentSingleton<CameraHelper> {
public:
    /// The screen's origin while nothing touches it.
    static engine::Vec2 TouchPosition();
    engine::Vec2 GetWorldPointTouching() const;
};

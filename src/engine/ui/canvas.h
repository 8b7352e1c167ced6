#pragma once

#include <optional>

#include "engine/draw/camera.h"
#include "engine/draw/sorting_group.h"

namespace engine {

/// The root of an interface. It sizes its top-level node to the screen in canvas units (screen pixels, at
/// the design size) and lays it over its camera's view, so that interface and board share world coordinates.
class Canvas : public SortingGroup {
public:
    /// The design size always fits, and the canvas grows along the other axis. The default.
    void SetExpand();
    /// Scales to the design's width (0), to its height (1) or in between.
    void SetMatch(float weight);
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// Follows a change of the camera now rather than at the end of the frame.
    void Fit();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { Fit(); }
    void OnLayout() override { Fit(); }

    /// The main camera unless given.
    Handle<Camera> _camera;
    std::optional<float> _match;
};

}  // namespace engine

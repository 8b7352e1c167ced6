#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// An orthographic view of the world, centred on its node. Cameras draw in the order of their depth.
class Camera : public Component {
public:
    static constexpr float DEFAULT_SIZE = 15.11f;
    static constexpr Color DEFAULT_BACKGROUND{0.984f, 0.965f, 0.933f};
    /// The layer that is drawn last, through the main view, whatever the cameras select.
    static constexpr const char* SYSTEM_LAYER = "System";

    /// The enabled on-screen camera of lowest depth; null when there is none.
    static Camera* Main();

    /// Half the height that it shows, in world units.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { SetVisibleValue(_size, size); }
    float Aspect() const;
    int Depth() const { return _depth; }
    /// What lies behind everything; only the lowest camera's counts.
    Color Background() const { return _background; }
    void SetBackground(Color color) { SetVisibleValue(_background, color); }
    /// Such a camera draws only into a CameraView.
    bool IsOffscreen() const { return _offscreen; }
    bool Shows(const std::string& layer) const;

    /// The part of the world that it shows.
    Rect View() const;
    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 point) const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    float _size = DEFAULT_SIZE;
    int _depth = 0;
    Color _background = DEFAULT_BACKGROUND;
    bool _offscreen = false;
    /// Empty for all layers.
    std::vector<std::string> _layers;
};

/// The enabled cameras, lowest depth first.
std::vector<Camera*> EnabledCameras();
/// The main camera's view; a scene without a camera is seen as through a default one at the origin.
Rect MainView();
Vec2 ScreenToWorld(Vec2 pixel);
Vec2 WorldToScreen(Vec2 point);

}  // namespace engine

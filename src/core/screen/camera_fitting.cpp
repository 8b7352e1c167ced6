/*
 * Computes orthographic sizes from the shape of the screen or of a node. One component sizes the
 * camera bound to it as soon as it is created; two others size the main camera at start and do
 * nothing when there is none. The result is not updated if the screen changes shape later.
 */
#include "core/screen/camera_fitting.h"

#include "core/log/game_log.h"
#include "engine/base/screen.h"
#include "engine/draw/camera.h"
#include "engine/layout/binding.h"

using engine::Camera;

REGISTER_COMPONENT(SettingTextureOrtho);
REGISTER_COMPONENT(CameraScript);
REGISTER_COMPONENT(RaycastPaddingHelper);

void SettingTextureOrtho::Describe(engine::Fields& fields) {
    fields("_textureCam", _textureCam);
}

void SettingTextureOrtho::OnCreate() {
    constexpr float NINE_BY_SIXTEEN = 0.5625f;
    constexpr float NINE_BY_SIXTEEN_SIZE = 6.77f;
    constexpr float USUAL_SIZE = 6.57f;
    const engine::ScreenInfo& screen = engine::Screen();
    const float ratio = screen.Size().x / screen.Size().y;
    // 0.5625 is exact in binary, so 1080 / 1920 compares equal without a tolerance; a shape even
    // slightly off gets the usual size.
    _textureCam->SetOrthographicSize(ratio == NINE_BY_SIXTEEN ? NINE_BY_SIXTEEN_SIZE : USUAL_SIZE);
    GameLog::LogC(engine::Format("@Jorn: {0} / {1} = {2} -- {3}", screen.width, screen.height, ratio,
                                 _textureCam->OrthographicSize()));
}

void CameraScript::Describe(engine::Fields& fields) {
    fields("rink", rink);
}

void CameraScript::OnStart() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    const engine::Rect bounds = rink->WorldRect();
    // The size is half the visible height, and showing a width takes a height of width / aspect,
    // so the larger need wins. A rink 10 wide and 12 high at aspect 0.5 gives max(12, 20) / 2 =
    // 10.
    camera->SetOrthographicSize(std::max(bounds.Height(), bounds.Width() / camera->Aspect()) / 2);
}

namespace Tamrix::MiniGames {

REGISTER_COMPONENT(CameraScaler);

void CameraScaler::Describe(engine::Fields& fields) {
    fields("_sizeRatio", _sizeRatio)("_orthoRatio", _orthoRatio)("_isPortrait", _isPortrait);
}

void CameraScaler::OnStart() {
    if (Camera* camera = Camera::Main()) {
        // Dividing by the aspect keeps the visible width constant: with 16:9 and 7.8, a 16:9
        // screen gets 7.8 and a 4:3 screen 10.4.
        camera->SetOrthographicSize(_sizeRatio.x / _sizeRatio.y / camera->Aspect() * _orthoRatio);
    }
}

}  // namespace Tamrix::MiniGames

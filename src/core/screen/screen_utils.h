#pragma once

/// The shape of the screen. A ratio is width over height.
namespace ScreenUtils {

constexpr float DesignAspectRatio() {
    return 0.46205357f;
}
constexpr float DesignCameraOrthographicSize() {
    return 13.44f;
}

/// Logs the ratio too.
float GetRatio();
/// Of the whole screen when no safe area is reported.
float GetSafeAreaRatio();
/// Above 1 on screens narrower than the design.
float ScaleRatio();
float TabletRatio();
bool IsTabletRatio();
bool Is43AspectRatio();
bool Is34AspectRatio();
bool IsLandscape();
bool IsPortrait();

}  // namespace ScreenUtils

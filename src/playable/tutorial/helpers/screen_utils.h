#pragma once

#include "core/screen/screen_utils.h"
#include "engine/base/screen.h"

/// The shape of the screen, judged as the game judges it.
namespace PlayableAds::Tutorial::ScreenUtils {

using ::ScreenUtils::DesignAspectRatio, ::ScreenUtils::DesignCameraOrthographicSize;
using ::ScreenUtils::GetSafeAreaRatio, ::ScreenUtils::ScaleRatio;
using ::ScreenUtils::Is34AspectRatio, ::ScreenUtils::Is43AspectRatio;
using ::ScreenUtils::IsLandscape, ::ScreenUtils::IsPortrait;
using ::ScreenUtils::IsTabletRatio, ::ScreenUtils::TabletRatio;

/// Unlike the game's, it logs nothing.
inline float GetRatio() {
    return engine::Screen().Size().x / engine::Screen().Size().y;
}
inline float DPIFactor() {
    return 1 / engine::Screen().dotsPerInch;
}
inline bool IsValidRect(const engine::Rect& rect) {
    return rect != engine::Rect();
}

}  // namespace PlayableAds::Tutorial::ScreenUtils

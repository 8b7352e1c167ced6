/*
 * Works out the shape of the screen afresh on each call and keeps no state. Some answers use the
 * whole screen and others the safe area, so a notch can change the tablet test and the scale but
 * not the 4:3 and 3:4 tests.
 */
#include "core/screen/screen_utils.h"

#include "core/log/game_log.h"
#include "core/utils/utils.h"
#include "engine/base/screen.h"

namespace ScreenUtils {
namespace {

constexpr float LANDSCAPE_TABLET = 4 / 3.f;
constexpr float PORTRAIT_TABLET = 3 / 4.f;
constexpr float SHAPE_TOLERANCE = 0.1f;
constexpr float TABLET_TOLERANCE = 0.05f;

float ScreenRatio() {
    return engine::Screen().Size().x / engine::Screen().Size().y;
}

}  // namespace

float GetRatio() {
    GameLog::LogI(engine::Format("[GetRatio] {0}", ScreenRatio()));
    return ScreenRatio();
}

float GetSafeAreaRatio() {
    const engine::Rect safeArea = engine::Screen().SafeArea();
    // The fallback also avoids dividing by the zero height of an empty area.
    return safeArea.IsEmpty() ? ScreenRatio() : safeArea.Width() / safeArea.Height();
}

float ScaleRatio() {
    // A safe area of ratio 0.42 gives 0.462 / 0.42, about 1.1.
    return DesignAspectRatio() / GetSafeAreaRatio();
}

float TabletRatio() {
    return IsLandscape() ? LANDSCAPE_TABLET : PORTRAIT_TABLET;
}

bool IsTabletRatio() {
    return TabletRatio() - GetSafeAreaRatio() <= TABLET_TOLERANCE;
}

bool Is43AspectRatio() {
    return Utils::CompareFloatingPoint(ScreenRatio(), LANDSCAPE_TABLET, SHAPE_TOLERANCE);
}

bool Is34AspectRatio() {
    return Utils::CompareFloatingPoint(ScreenRatio(), PORTRAIT_TABLET, SHAPE_TOLERANCE);
}

bool IsLandscape() {
    return engine::Screen().width > engine::Screen().height;
}

// A square screen counts as portrait, since landscape needs a strictly greater width.
bool IsPortrait() {
    return !IsLandscape();
}

}  // namespace ScreenUtils

#pragma once

#include <cstdint>

#include "engine/base/globals.h"
#include "engine/base/math.h"

namespace engine {

/// The screen as the game sees it, whatever the window's size. Pixels count from the bottom left.
struct ScreenInfo {
    static constexpr IntVec2 DESIGN_SIZE{1242, 2688};

    int width = DESIGN_SIZE.x;
    int height = DESIGN_SIZE.y;
    /// What notches and rounded corners take away; nothing on a desktop.
    Insets unsafeEdges;
    int refreshRate = 60;
    /// That of a phone with the design size.
    float dotsPerInch = 458;

    /// What the game asks of the window. Logic steps at 60 Hz however few frames are drawn.
    int targetFrameRate = 60;
    bool keepAwake = false;

    /// Frames that have reached the screen. A window counts those it draws; without one, as in a test, a
    /// frame counts as drawn as it ends.
    std::int64_t framesDrawn = 0;
    bool isDrawnByWindow = false;

    Vec2 Size() const { return {width, height}; }
    Rect SafeArea() const {
        return {{unsafeEdges.left, unsafeEdges.bottom}, Size() - Vec2(unsafeEdges.right, unsafeEdges.top)};
    }
};

inline ScreenInfo& Screen() {
    return Global<ScreenInfo>();
}

}  // namespace engine

#pragma once

#include <cstdint>

#include "engine/base/globals.h"

namespace engine {

/// The frame loop's time. It stands still while the game is paused; the wall clock is the Clock.
struct FrameTime {
    /// Logic steps at 60 Hz whatever the display does; there is one fixed step per frame.
    static constexpr float STEP = 1.f / 60;

    float scale = 1;
    float delta = STEP;
    float unscaledDelta = STEP;
    /// Seconds since the start.
    double elapsed = 0;
    double unscaledElapsed = 0;
    int64_t frameCount = 0;
};

inline FrameTime& Time() {
    return Global<FrameTime>();
}

}  // namespace engine

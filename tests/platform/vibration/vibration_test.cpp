/*
 * Advances a vibration by hand and compares the strength and duration pairs that reach a recording
 * motor.
 */
#include "platform/vibration/vibration.h"

#include <gtest/gtest.h>

#include "support/recording_motor.h"

using Runs = RecordingMotor::Runs;

TEST(Vibration, ARepeatingWaveformRunsUntilCancelled) {
    platform::Vibration vibration;
    const Runs& runs = RecordingMotor::FitTo(vibration);
    vibration.VibrateWaveform(std::vector<std::int64_t>{20, 0, 30}, std::vector{999, 7, 100}, 1);
    // Four frames reach 64 ms: 999, capped to 255, runs at 0 ms, then 100 at 20 and 50 ms. The
    // zero-length entry is skipped.
    for (int frame = 0; frame < 4; ++frame) vibration.Advance(0.016f);
    vibration.Cancel();
    vibration.Advance(1);
    EXPECT_EQ(runs, (Runs{{255, 20}, {100, 30}, {100, 30}, {0, 0}}));
}

TEST(Vibration, ARepeatOfNothingEnds) {
    platform::Vibration vibration;
    const Runs& runs = RecordingMotor::FitTo(vibration);
    vibration.VibratePattern(std::vector<std::int64_t>{0, 0}, 0);
    vibration.Advance(1);
    EXPECT_EQ(runs, (Runs{{0, 0}}));
}

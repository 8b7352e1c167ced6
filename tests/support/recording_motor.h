#pragma once

#include <utility>
#include <vector>

#include "platform/vibration/vibration.h"

/// Keeps what it is told to do, as (amplitude, milliseconds).
struct RecordingMotor final : platform::Motor {
    using Runs = std::vector<std::pair<int, std::int64_t>>;

    static Runs& FitTo(platform::Vibration& vibration) {
        auto motor = std::make_unique<RecordingMotor>();
        Runs& runs = motor->runs;
        vibration.SetMotor(std::move(motor));
        return runs;
    }
    void Run(int amplitude, std::int64_t milliseconds) override {
        runs.emplace_back(amplitude, milliseconds);
    }

    Runs runs;
};

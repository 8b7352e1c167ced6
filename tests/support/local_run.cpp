/*
 * Runs the engine frame by frame on a clock that moves only when Wait advances it. Start and Close
 * both end in or begin with Kill, so there is one runtime at most, while the folder and the clock
 * outlive it and carry over into the next.
 */
#include "support/local_run.h"

#include "platform/local_platform.h"

void LocalRun::Start() {
    Kill();
    runtime = std::make_unique<engine::Runtime>(clock);
    engine::Provide<engine::Trace>(std::make_shared<engine::Trace>());
    platform::InstallLocalPlatform({.dataFolder = folder, .locale = "en_US", .steppedFrames = true});
    OnStarted();
}

void LocalRun::Close() {
    if (runtime) runtime->Quit();
    Kill();
}

void LocalRun::Restart() {
    Close();
    Start();
}

void LocalRun::Wait(double seconds) {
    // At least one frame runs, even for 0 seconds; half a second makes 30.
    for (int frame = 0; frame < std::max(seconds * 60, 1.0); ++frame) {
        clock->Advance(engine::TimeSpan::FromSeconds(1.0 / 60));
        runtime->RunFrame();
    }
}

bool LocalRun::WaitUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 30 * 60 && !condition(); ++frame) Wait(0);
    return condition();
}

std::vector<std::string> LocalRun::Traced(std::string_view kind) const {
    std::vector<std::string> names;
    for (const auto& entry : engine::Service<engine::Trace>().entries) {
        if (entry.kind == kind) names.push_back(entry.name);
    }
    return names;
}

#pragma once

#include "engine/base/globals.h"
#include "engine/base/log.h"

namespace PlayableAds::Tutorial {

/// The options of an advertisement made from the tutorial scene.
struct PlayAbleConfig {
    static PlayAbleConfig& Ins() { return engine::Global<PlayAbleConfig>(); }
    static void GotoStore() { engine::LogInfo("GotoStore"); }

    bool isOptionOne = true;
    bool isOptionTwo = false;
    bool isOptionThree = false;
    int numberClickStageTwo = 0;
    bool gotoStore = false;
};

}  // namespace PlayableAds::Tutorial

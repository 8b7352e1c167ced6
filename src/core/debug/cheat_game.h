#pragma once

#include <string>

#include "engine/base/globals.h"
#include "engine/scene/component.h"

/// What the debug console's cheats leave behind for the rest of the run.
struct CheatGame {
    static CheatGame& Ins() { return engine::Global<CheatGame>(); }

    /// The stored text of the record of that name; empty when there is none.
    static std::string GetSaveContent(const std::string& id);

    /// While set, every board is dealt for that stage and from that seed.
    bool IsCheatLevel = false;
    int StageCheat = 1;
    int RandomSeedCheat = 1;
};

/// Hides its node as soon as it is created: it marks what players are not to see.
class CheatEnable : public engine::Component {
    void OnCreate() override;
};

#pragma once

#include <string>
#include <vector>

#include "data/types/game_mode.h"
#include "engine/assets/picture.h"

namespace engine {
class Fields;
}
namespace Kavrin {
struct JourneyLevelAssetData;
}

/// One level of a journey or of a special event.
struct LevelData {
    LevelData() = default;
    explicit LevelData(const Kavrin::JourneyLevelAssetData& source);

    GameMode Mode = GameMode::Classic;
    ::SubGameMode SubGameMode = ::SubGameMode::None;
    /// By gem type; 0 where a type is not asked for.
    std::vector<int> gemAmount;
    int targetBlockScore = 0;
    int targetScore = 0;
    bool hasBadge = false;

    /// Dealt from the journey's art when it is loaded: the earned badge, its empty slot on the map, and
    /// the slot of the level to play.
    engine::Picture badgeEmpty;
    engine::Picture badgeSlot;
    engine::Picture badgeFill;

    const engine::Picture& badge() const { return badgeEmpty; }
    /// The badge while it waits to be collected.
    const engine::Picture& badgeTTC() const { return badgeEmpty; }

    /// Takes the mode and targets of a downloaded level. The badge stays.
    void CopyData(const Kavrin::JourneyLevelAssetData& source);
    std::string ToString() const;
    void Describe(engine::Fields& fields);
};

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/types/game_mode.h"

namespace Kavrin {

/// What a designed level's win rule puts in the place of a journey level's own targets.
struct ForcedTargets {
    int score = 0;
    std::optional<std::vector<int>> gems{};

    /// `ruleWin` is a score, or gem amounts joined by "|". One that is neither forces nothing.
    static ForcedTargets FromRule(std::string_view ruleWin, GameMode mode);
    /// Of the design that the journey plays next in that mode, if the player's level is a designed one.
    static ForcedTargets OfNextJourneyLevel(GameMode mode);
};

}  // namespace Kavrin

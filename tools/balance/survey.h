#pragma once

#include <optional>
#include <string>
#include <vector>

#include "balance/greedy_player.h"

namespace balance {

// Win rates are in percent.
struct LevelResult {
    std::string goal;
    int winRate = 0;
    // On the design that replaces a journey level whenever the configuration picks one.
    std::optional<int> designedWinRate;
};

struct StripResult {
    std::string name;
    std::vector<LevelResult> levels;
};

// The configured add-rows and deals, as hard as they get: for a player who has reached a high stage.
Conditions ConfiguredConditions();

// Plays every level of the built-in journeys, then of the events. Needs a run with its configuration.
std::vector<StripResult> Survey(int seeds);

// The survey as a Markdown document.
std::string Report(const std::vector<StripResult>& strips, int seeds);

}  // namespace balance

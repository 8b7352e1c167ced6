#pragma once

#include <functional>
#include <vector>

#include "game/board/board_context.h"
#include "game/board/hint_search.h"

namespace balance {

// One level as the board rules see it.
struct Challenge {
    GameMode mode = GameMode::Score;
    SubGameMode subMode = SubGameMode::None;
    int targetScore = 0;
    std::vector<int> gems;                // by kind
    const LevelDesign* design = nullptr;  // of the first stage
};

// What the configuration gives to every game.
struct Conditions {
    int addsPerStage = 0;
    std::function<DealSettings(int stage)> deal;
};

// Every pair that can be taken now, in reading order.
std::vector<HintPair> AllPairs(const BoardGrid& board);

// Plays one game without looking ahead: always the pair that is worth most now, gems before points, and more
// numbers only when no pair is left. It takes no revive. A classic game counts as won with its first stage.
bool GreedyPlayerWins(const Challenge& challenge, const Conditions& conditions, int seed);

// The games won, in percent, with the seeds 1 to `seeds`.
int WinRate(const Challenge& challenge, const Conditions& conditions, int seeds);

}  // namespace balance

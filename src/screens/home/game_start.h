#pragma once

#include <string_view>

#include "data/types/game_mode.h"

struct GemLevelData;
struct LevelData;

/// The bookkeeping of starting a game from the home screen: what goes into the records, and the placement
/// reason under which the start passes the interstitial gate.
namespace GameStart {

/// A classic game that a new one would throw away.
bool IsClassicInProgress();

/// Stores what a journey or event level is played as, so that it can be continued.
void RememberLevel(GameMode mode, SubGameMode subGameMode, GamePlay gamePlay, const LevelData* level);
/// Clears the streaks and counters that a new game begins without.
void ResetForNewGame(GameMode mode, GamePlay gamePlay);
/// A saved level goes on for these gems.
GameMode ResumeWithGems(const GemLevelData& targets);
/// A gem level saved without its gems goes on for a target that its score has not yet reached.
GameMode ResumeForScore(int score, int& savedTarget);
/// Puts the saved journey game's stage and targets back, and answers the mode in which it goes on.
GameMode RestoreJourneyGame(const LevelData& level);

std::string_view NewGameReason(GamePlay gamePlay, std::string_view currentTab);
std::string_view ContinueReason(GamePlay gamePlay, std::string_view currentTab);
std::string_view TabAfterGame(GamePlay gamePlay);

}  // namespace GameStart

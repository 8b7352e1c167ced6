#pragma once

#include <string_view>

#include "data/types/game_mode.h"
#include "data/types/user_info.h"
#include "engine/routine/routine.h"

class GameManager;

/// The counters of the game being played: scores, add-rows and hints.
namespace GlobalInfo {

inline constexpr std::string_view TRACKING_USE_HINT = "use_hint";
inline constexpr std::string_view TRACKING_USE_ADD_ROW = "use_add_row";

/// The counters live in the profile, so this is always the profile's current copy.
UserInfo& LoadUserInfo();
inline UserInfo& Info() {
    return LoadUserInfo();
}
void SaveUserInfo();

/// The running game's board; both do nothing before the main scene exists.
void LoadGame();
void SaveGame();

/// Puts the add-rows back to the configured number and saves counters and game together.
void InitDefaultAdds();
/// Stage 1 and score 0 for that mode.
void RestartGameMode(GameMode mode);

/// Nothing is added while the tutorial plays.
void AddScore(const GameManager& manager, int score);
void AddScore(GameMode mode, int score);
inline void TrackPairCombinate(GameMode /*mode*/) {}

/// The counters of the play note the add-rows left. Each end of a game does so before anything resets them.
void NoteAddRowsLeft();
/// Spends an add-row and saves counters and game together; true when it was the game's first.
bool UseAdd();
/// Spends a hint at once and saves over the next two frames.
engine::Routine UseHintIE();
/// True the first time it is asked about a booster.
bool FirstUseBoosterCheck(Booster type);
/// Fires once, when a new player has used both boosters early enough.
void TrackFBAchievedLevel(bool fromHint, bool needToSave);

}  // namespace GlobalInfo

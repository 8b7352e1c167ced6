#pragma once

#include "data/types/game_mode.h"

/// What the end of a game writes into the player's records and reports, apart from how it looks.
namespace ResultRecords {

/// Reports the loss, ends the day or the win streak, and saves.
void RecordLoss(GameMode mode, GamePlay gamePlay);
/// Makes sure that the lost game cannot be continued.
void ClearSave();

/// What a won level means for the way on.
struct WonLevel {
    bool hasBadge = false;
    /// The journey's or the event's time has run out.
    bool expired = false;
    /// The player goes on by way of the home screen, not straight to the next level.
    bool leadsHome = false;
};

/// Marks the level's mechanic as seen and the journey or event game as over. Repeating it changes nothing.
WonLevel RecordWin(GameMode mode, GamePlay gamePlay, SubGameMode subMode);
/// Starts the play counters of the journey or the day afresh.
void ResetTracking(GamePlay gamePlay);

}  // namespace ResultRecords

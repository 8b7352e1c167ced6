#pragma once

#include "data/types/game_mode.h"

/// What a won level writes into the player's records beside its credit, and what that means for the way on.
namespace WinRecords {

struct WonLevel {
    bool hasBadge = false;
    /// The journey's or the event's time has run out.
    bool expired = false;
    /// The player goes on by way of the home screen, not straight to the next level.
    bool leadsHome = false;
};

/// Marks the level's mechanic as seen and the journey or event game as over. Repeating it changes nothing.
WonLevel Record(GameMode mode, GamePlay gamePlay, SubGameMode subMode);
/// Starts the play counters of the journey or the day afresh.
void ResetTracking(GamePlay gamePlay);

}  // namespace WinRecords

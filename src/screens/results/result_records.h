#pragma once

#include "data/types/game_mode.h"

/// What the end of a lost game writes into the player's records and reports, apart from how it looks.
namespace ResultRecords {

/// Reports the loss, ends the day or the win streak, and saves.
void RecordLoss(GameMode mode, GamePlay gamePlay);
/// Makes sure that the lost game cannot be continued.
void ClearSave();

}  // namespace ResultRecords

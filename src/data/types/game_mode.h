#pragma once

#include "game/board/game_mode.h"  // IWYU pragma: export

/// The kind of play that a game belongs to. None is plain classic play.
enum class GamePlay { None = 0, Daily = 1, Journey = 2, SpecialEvent = 3 };

enum class Booster { None = -1, Add = 0, Hint = 1 };

/// The period that a classic best score counts for.
enum class ScoreType { None = -1, Day = 0, Week = 1, Month = 2, Year = 3, AllTime = 4 };

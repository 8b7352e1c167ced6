#pragma once

/// What a board is played for. The values are stored in the player records and index the profile's stages.
enum class GameMode { Classic = 0, Dynamic = 1, Survival = 2, Gem = 3, Block = 4, Score = 5, None = Classic };

/// A twist laid over a mode.
enum class SubGameMode { None = 0, Ice = 1 };

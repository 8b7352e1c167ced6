/*
 * Three thin variants of the classic screen, each handing its own screen path to the base together
 * with the mode and sub-mode it was given.
 */
#pragma once

#include "game/scene/classic_game_screen.h"

// The screens of the three modes that have a goal.

class BlockGameScreen final : public ClassicGameScreen {
public:
    // The mode goes to the base unchecked. OnShow names GameMode::Block itself, so another value
    // here would not change which score the HUD shows.
    BlockGameScreen(GameMode mode, SubGameMode subGameMode)
        : ClassicGameScreen("screens/block_mode_screen", mode, subGameMode) {}
    void OnShow() override;
};

class ScoreGameScreen final : public ClassicGameScreen {
public:
    ScoreGameScreen(GameMode mode, SubGameMode subGameMode)
        : ClassicGameScreen("screens/score_screen", mode, subGameMode) {}
    void OnShow() override;
};

class GemGameScreen final : public ClassicGameScreen {
public:
    GemGameScreen(GameMode mode, SubGameMode subGameMode)
        : ClassicGameScreen("screens/gem_mode_screen", mode, subGameMode) {}
    void OnShow() override;
};

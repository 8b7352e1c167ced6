#pragma once

#include "game/flow/states/game_state.h"

/// Puts the saved board, or a new one, on screen and opens the game with its target or a mechanic's tutorial.
class FSMLoadGame final : public GameState {
public:
    void OnBegin(IGameState* lastState) override;

private:
    void LoadBoard();
    void ShowOpeningPanel();
};

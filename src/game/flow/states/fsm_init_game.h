#pragma once

#include "game/flow/states/game_state.h"

/// Sets the board view and the rules up for the mode, then loads.
class FSMInitGame final : public GameState {
public:
    void OnBegin(IGameState* lastState) override;
};

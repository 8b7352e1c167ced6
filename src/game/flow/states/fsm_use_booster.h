#pragma once

#include "game/flow/states/game_state.h"

/// Applies the manager's current booster. A hint returns to the choose-number state at once, an add-row when
/// its rows have appeared.
class FSMUseBooster final : public GameState {
public:
    void OnBegin(IGameState* lastState) override;

private:
    void UseAdd();
    void EndAdd();
    void UseHint();
    void SpendHintOn(const HintPair& hint);
    void PointToAdd();
    void ScrollBackToHint();
};

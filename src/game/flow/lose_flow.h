#pragma once

#include "engine/base/object.h"
#include "engine/routine/routine.h"

class GameManager;

/// What follows a board with no move left: a short pause, then the offer to revive or the game-over dialog.
class LoseFlow {
public:
    explicit LoseFlow(GameManager& manager) : _manager(manager) {}

    /// Does nothing while a loss is already pending.
    void Begin();
    /// From Begin until the game is revived, restarted or left.
    bool IsPending() const { return _lostRound.IsAlive(); }
    /// The game goes on with one add-row.
    void Revive();

private:
    engine::Routine WaitToLoseIE();
    void CheckPopupLoseDialogue();
    void OnEndGame(bool loseAnimation);
    void OnHome();

    GameManager& _manager;
    engine::Owner _lostRound;
};

#pragma once

#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "game/flow/states/game_state.h"

/// Settles a pair that the rules have already taken: scores it and its rows, lets the view catch up, and
/// decides between a win, a cleared stage and playing on. It serves every mode.
class FSMUpdateClassic final : public GameState {
public:
    void OnBegin(IGameState* lastState) override;

    /// Scores the removed rows and starts their removal. The row phase ends with the delay that it answers.
    engine::Tween ClassicUpdate();
    engine::Tween BlockModeUpdate() { return ClassicUpdate(); }
    engine::Tween ScoreModeUpdate() { return ClassicUpdate(); }

private:
    void Settle(engine::Vec2 pairCenter);
    /// True when the stage bonus wins the level.
    bool ClearStage(engine::Vec2 pairCenter);
    void AnnounceWin();
    void ShowPraise(bool isClear, bool isWin);
    void Finish(bool isWin);
    void AddScore(int score);
};

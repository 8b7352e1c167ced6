#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "game/flow/states/game_state.h"

/// Settles a pair that the rules have already taken: scores it and its rows, lets the view catch up, and
/// decides between a win, a cleared stage and playing on. It serves every mode.
///
/// What the pair earns goes into the records through the game's `PairSettlement`: in play at the moments
/// of the animation where it always has, and at once when the game is saved before then.
class FSMUpdateClassic final : public GameState {
public:
    void OnBegin(IGameState* lastState) override;

    /// Starts the removal of the rows that the pair emptied, whose points the records already hold. The row
    /// phase ends with the delay that it answers.
    engine::Tween ClassicUpdate();
    engine::Tween BlockModeUpdate() { return ClassicUpdate(); }
    engine::Tween ScoreModeUpdate() { return ClassicUpdate(); }

private:
    /// What the pair has earned, as far as the records are concerned.
    struct Outcome {
        std::vector<int> rowScores;
        bool isClear = false;
        bool isWin = false;
        bool paysStageBonus = false;
        bool stageAdvances = false;
        int stageScore = 0;
        /// The stage that the cleared board belonged to, once the records have moved on from it.
        std::optional<int> clearedStage;
    };

    // The records' side, each run once through the settlement.
    void CommitSettle();
    void CommitStageClear();
    void CommitWin();

    // The view's side, at the moments of the animation.
    void Settle(engine::Vec2 pairCenter);
    void ShowStageClear(engine::Vec2 pairCenter);
    void ShowGemStage();
    void AnnounceWin();
    void ShowPraise(bool isClear, bool isWin);
    void Finish(bool isWin);
    void AddScore(int score);
    void ApplyHudScoreRule();

    Outcome _outcome;
};

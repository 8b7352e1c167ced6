#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/tween/tween.h"
#include "game/flow/stage_flow.h"
#include "game/flow/states/game_state.h"

/// Settles a pair that the rules have already taken: scores it and its rows, lets the view catch up, and
/// decides between a win, a cleared stage and playing on. It serves every mode.
///
/// All that the pair earns goes into the records in the pair's own frame, with the board that goes with it.
/// The animation then shows it at its own pace, and the game's `PairSettlement` keeps the HUD's score with
/// the animation.
class FSMUpdateClassic final : public GameState {
public:
    void OnBegin(IGameState* lastState) override;

    /// Starts the removal of the rows that the pair emptied, whose points the records already hold. The row
    /// phase ends with the delay that it answers.
    engine::Tween ClassicUpdate();
    engine::Tween BlockModeUpdate() { return ClassicUpdate(); }
    engine::Tween ScoreModeUpdate() { return ClassicUpdate(); }

private:
    /// What the pair has earned, for the view to show.
    struct Outcome {
        std::vector<int> rowScores;
        bool isClear = false;
        bool isWin = false;
        bool paysStageBonus = false;
        bool stageAdvances = false;
        int stageScore = 0;
        /// The stage that the cleared board belonged to, once the records have moved on from it.
        std::optional<StageFlow::Cleared> clearedStage;
    };

    // The records' side, all in the pair's frame.
    void Commit();
    void CountBrokenBlocks();
    void PayStageBonus();
    void AdvanceStage();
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
    void Reveal(PairSettlement::Due due);

    Outcome _outcome;
};

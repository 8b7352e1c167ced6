#pragma once

#include "engine/layout/prefab.h"
#include "engine/tween/tween.h"
#include "playable/common/block_grid.h"
#include "playable/tutorial/playable_game.h"
#include "playable/tutorial/stage_two/playable_block_stage_two.h"

namespace PlayableAds::Tutorial {

/// Stage two: five pairs on a board of eight by twelve, one for each way in which two numbers see each
/// other. The blocks are part of the scene, listed column by column from the bottom.
class PlayableGameStageTwo : public PlayableGame {
public:
    using Block = PlayableBlockStageTwo;

    /// The one created last.
    static engine::Handle<PlayableGameStageTwo>& Ins();
    static engine::Vec2 ConvertGridPosToLocalPos(engine::IntVec2 cell) {
        return engine::Vec2(cell) * Constants::DISTANCE_BLOCK;
    }

    void StartTutorial() override;
    void ChooseNumber(Block& block);
    void RemoveBlock(engine::IntVec2 cell) { _blocks[cell] = nullptr; }

    // For a scene that wants them

    /// Without the confirmation.
    void onClickSkipStage() { ReportSkip(); }
    static void onClick();
    void PlayAnimScore(const Block& first, const Block& second);

    // For building the scene

    void GenerateBorder();
    void Clear();

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    bool CanSkip() const override { return _isGameEnable; }
    void ReportSkip() override;

    void RunStepTutorial();
    void Select(Block& block);
    void ClearPair(Block& first, Block& second);
    void DrawEffect(const Block& first, const Block& second) const;
    static void DrawHintConnector(Block& first, Block& second);
    static void showNumber(const Block& block, engine::Label& label);
    void resetTextDescription() const;
    engine::Vec2 PositionOf(engine::IntVec2 cell);
    static void EndStageTwo();

    engine::Prefab _prefabPlayableBlock;
    engine::Prefab _prefabScore;
    engine::Prefab _combinePairPar;
    engine::Handle<engine::Label> _txtNumberOne;
    engine::Handle<engine::Label> _txtNumberTwo;
    engine::Handle<engine::Button> _btnSkipStageTwo;

    BlockGrid<Block, Constants::MAX_COL, Constants::MAX_ROW> _blocks;
    engine::Handle<Block> _curBlockSelected;
    engine::Tween _handDelay;
    bool _isStarted = false;
};

}  // namespace PlayableAds::Tutorial

#pragma once

#include <array>
#include <vector>

#include "engine/layout/prefab.h"
#include "playable/common/block_grid.h"
#include "playable/tutorial/playable_game.h"
#include "playable/tutorial/stage_one/playable_block_stage_one.h"

namespace PlayableAds::Tutorial {

class DrawLineComponent;

/// Stage one: three pairs on a board of five by five. Each is circled, written out as an equation and
/// scribbled over.
class PlayableGameStageOne : public PlayableGame {
public:
    /// The one created last.
    static engine::Handle<PlayableGameStageOne>& Ins();
    static engine::Vec2 ConvertGridPosToLocalPos(engine::IntVec2 cell) {
        return engine::Vec2(cell) * Constants::DISTANCE_BLOCK_1;
    }

    void StartTutorial() override;
    void ChooseNumberStageOne(PlayableBlockStageOne& block);
    void RemoveBlock(engine::IntVec2 cell) { _blocks[cell] = nullptr; }
    void EnableAllBlocks() { _blocks.EnableAll(); }

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void ReportSkip() override;

    void BuildBoard();
    /// Plans the scribble of every step.
    void renderPointsLine();
    void RunStepTutorial();
    /// Writes the equation of the selected block and `second`, then crosses the two out.
    void showNumber(const engine::Handle<PlayableBlockStageOne>& second);
    /// "a + b = c" becomes "a = b".
    void RewriteAsEquality() const;
    void resetTextDescription() const;
    /// In reading order.
    std::array<engine::Node*, 5> EquationElements() const;
    static void EndStageOne();

    engine::Prefab _prefabPlayableBlockStageOne;
    engine::Handle<engine::Label> _txtNumberOne;
    engine::Handle<engine::Label> _txtPlus;
    engine::Handle<engine::Label> _txtNumberTwo;
    engine::Handle<engine::Node> _equalObject;
    engine::Handle<engine::Label> _txtNumberTotal;
    std::vector<engine::Handle<DrawLineComponent>> _lineCompStageOne;
    engine::Handle<engine::Button> _btnSkipStageOne;

    BlockGrid<PlayableBlockStageOne, Constants::MAX_COL_1, Constants::MAX_ROW_1> _blocks;
    engine::Handle<PlayableBlockStageOne> _curBlockSelected;
};

}  // namespace PlayableAds::Tutorial

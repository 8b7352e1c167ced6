/*
 * Launches a playable scene by name and gives tests a view of its board by cell. Nothing is
 * cached: the queries search the current scene each time, so they follow blocks that fall or
 * vanish and work after a relaunch.
 */
#pragma once

#include "engine/base/format.h"
#include "playable/common/number_block.h"
#include "playable/common/tutorial_hand.h"
#include "support/play_test.h"

/// A stand-alone scene, played by real taps. Rows count from the bottom.
class PlayableTest : public PlayTest {
protected:
    using Cell = engine::IntVec2;
    using Cells = std::vector<Cell>;

    // Only the scene is overwritten, so a locale or screen set in the options beforehand still
    // counts. A test may call this repeatedly.
    void LaunchScene(const std::string& name) {
        options.scene = name;
        Launch();
        Frame();
    }

    void TapBlocks(const Cells& cells) {
        for (const Cell& cell : cells) TapCell(cell.x, cell.y);
    }

    /// Column by column.
    template <class Block = PlayableAds::NumberBlock, class Condition>
    static Cells CellsWhere(Condition condition) {
        Cells cells;
        for (const Block* block : engine::Scene::Current().FindAll<Block>()) {
            if (condition(*block)) cells.push_back(block->GridPos());
        }
        return cells;
    }
    static Cells LiveCells() {
        return CellsWhere([](const auto& block) { return block.IsEnable; });
    }
    // Relies on the blocks having a "highlight" child, which is dereferenced unchecked.
    static Cells FramedCells() {
        return CellsWhere([](const auto& block) { return block.GetNode().Find("highlight")->IsActive(); });
    }

    template <class Block = PlayableAds::NumberBlock>
    static engine::Handle<Block> BlockAt(Cell cell) {
        for (Block* block : engine::Scene::Current().FindAll<Block>()) {
            if (block->GridPos() == cell) return block;
        }
        return nullptr;
    }
    static engine::Vec2 PositionOf(Cell cell) { return BlockAt(cell)->GetNode().Position(); }

    static bool HandShows() { return engine::Scene::Current().Find<PlayableAds::TutorialHand>() != nullptr; }
    static bool HandIsOn(Cell cell) {
        const auto* hand = engine::Scene::Current().Find<PlayableAds::TutorialHand>();
        // Without a hand the answer is false before the cell is looked up.
        return hand && glm::distance(hand->GetNode().Position(), PositionOf(cell)) < 0.01f;
    }
};

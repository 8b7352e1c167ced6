#pragma once

#include <array>

#include "engine/layout/prefab.h"
#include "playable/common/block_grid.h"
#include "playable/minigame/playable_block.h"

namespace engine {
class Button;
class ClipPlayer;
class Label;
}  // namespace engine

namespace PlayableAds {
class TutorialHand;
}

namespace Playable {

/// The mini game: two equal numbers that touch merge, and the blocks above them fall. A hand shows the
/// first pair; the fifth ends the game and opens the store page.
class PlayableGame : public engine::Component {
public:
    static constexpr const char* SCENE = "_Scenes/PlayableMiniGame";

    /// The one created last.
    static engine::Handle<PlayableGame>& Ins();
    static bool IsValidGrid(engine::IntVec2 cell) { return Grid::Contains(cell); }
    static engine::Vec2 ConvertGridPosToLocalPos(engine::IntVec2 cell) {
        return engine::Vec2(cell) * Constants::DISTANCE_BLOCK;
    }

    void ChooseNumber(PlayableBlock& block);
    void RemoveBlock(engine::IntVec2 cell) { _blocks[cell] = nullptr; }
    void EnableAllBlocks() { _blocks.EnableAll(); }
    void AddScore(int score);
    static void OpenStore();

    void Describe(engine::Fields& fields) override;

private:
    using Grid = PlayableAds::BlockGrid<PlayableBlock, Constants::MAX_COL, Constants::MAX_ROW>;

    void OnCreate() override;
    void OnStart() override;

    void Merge(PlayableBlock& first, PlayableBlock& second);
    /// Lets every column settle. Nothing comes in from the top.
    void UpdateGrid();
    /// Lights the first pair in reading order, if there is one.
    void CheckHint();
    void PlayAnimScore(engine::Vec2 localPosition, int score) const;

    engine::Handle<engine::Node> _rootView;
    engine::Prefab _prefabPlayableBlock;
    engine::Prefab _prefabScore;
    engine::Handle<engine::Label> _txtTotalScore;
    engine::Handle<PlayableAds::TutorialHand> _tutorialHand;
    engine::Handle<engine::Button> _btnOpenStore;
    /// Shown once the game is over.
    engine::Handle<engine::ClipPlayer> _finale;

    int _curScore = 0;
    /// The merges made.
    int _curNumEat = 0;
    bool _isInTutorial = false;
    bool _isGameEnable = true;
    Grid _blocks;
    engine::Handle<PlayableBlock> _curBlockSelected;
    std::array<engine::Handle<PlayableBlock>, 2> _hint;
};

}  // namespace Playable

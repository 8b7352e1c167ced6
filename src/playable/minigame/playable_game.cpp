/*
 * Builds the board and turns taps into merges. OnStart fills the grid and connects each block's
 * press to ChooseNumber, which selects the block or hands a matching pair to Merge. Merge adds the
 * score, has both blocks destroyed and lets UpdateGrid close the gaps; then it either ends the
 * game or asks CheckHint for the next pair. These steps share the grid, the held selection and the
 * counters, and _isGameEnable shuts out taps once the game is over.
 */
#include "playable/minigame/playable_game.h"

#include "core/audio/sound_manager.h"
#include "engine/layout/binding.h"
#include "engine/tween/clip_player.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "playable/common/effects.h"
#include "playable/common/tutorial_hand.h"
#include "screens/offers/external_links.h"

namespace Playable {
namespace {

using engine::IntVec2;

constexpr PlayableAds::NumberTable<Constants::MAX_COL, Constants::MAX_ROW> INIT_NUMBER{{
    {7, 9, 5, 2, 9, 2, 7, 4, 8},
    {3, 5, 1, 6, 3, 5, 1, 5, 9},
    {2, 3, 7, 5, 8, 7, 6, 4, 3},
    {7, 9, 5, 2, 9, 2, 7, 4, 8},
    {3, 5, 1, 6, 6, 5, 1, 5, 9},
    {2, 6, 7, 5, 8, 7, 6, 4, 3},
    {7, 9, 5, 2, 9, 2, 7, 4, 8},
    {3, 5, 1, 6, 3, 5, 1, 5, 9},
    {2, 6, 7, 5, 8, 7, 6, 4, 3},
}};
// Both cells hold a 6: y = 4 counted from the bottom is table row 9 - 1 - 4 = 4 from the top, with
// 6 at columns 3 and 4.
constexpr PlayableAds::CellPair FIRST_PAIR{{3, 4}, {4, 4}};
constexpr std::array<IntVec2, 8> NEIGHBOURS{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

constexpr int MERGE_COUNT = 5;
constexpr int MERGE_SCORE = 10;
constexpr float MERGE_VOLUME = 0.8f;
constexpr float SCORE_SCALE = 0.8f;

}  // namespace

REGISTER_COMPONENT_AS(PlayableGame, PlayableMiniGame);

engine::Handle<PlayableGame>& PlayableGame::Ins() {
    return engine::Global<engine::Handle<PlayableGame>>();
}

void PlayableGame::Describe(engine::Fields& fields) {
    fields("_rootView", _rootView)("_prefabPlayableBlock", _prefabPlayableBlock);
    fields("_prefabScore", _prefabScore)("_txtTotalScore", _txtTotalScore)("_tutorialHand", _tutorialHand);
    fields("_btnOpenStore", _btnOpenStore)("_finale", _finale);
}

void PlayableGame::OnCreate() {
    // Blocks reach the game through this handle when they are destroyed, so it is set before
    // OnStart creates them.
    Ins() = this;
    _btnOpenStore->OnClick.Connect(*this, &OpenStore);
}

void PlayableGame::OnStart() {
    for (const IntVec2& cell : Grid::Cells()) {
        _blocks[cell] = _prefabPlayableBlock.Instantiate<PlayableBlock>(_rootView.Get());
        PlayableBlock& block = *_blocks[cell];
        block.GetNode().SetLocalPosition(ConvertGridPosToLocalPos(cell));
        block.SetGridPos(cell);
        block.SetNumber(PlayableAds::NumberAt(INIT_NUMBER, cell));
        // With just these two blocks taking taps, the first merge has to be the pair the hand
        // shows.
        block.SetEnable(cell == FIRST_PAIR.first || cell == FIRST_PAIR.second);
        block.OnPointerPress().Connect(*this, [this, &block] { ChooseNumber(block); });
    }
    _isInTutorial = true;
    // The hand takes world positions, hence Position() and not the local one set above.
    _tutorialHand->PlayTutorialHand(_blocks[FIRST_PAIR.first]->GetNode().Position(),
                                    _blocks[FIRST_PAIR.second]->GetNode().Position());
}

void PlayableGame::ChooseNumber(PlayableBlock& block) {
    if (!block.IsEnable || !_isGameEnable) return;
    engine::LogInfo(engine::Format("Choose Number:{0}", block.Number));
    // Both handles are empty until CheckHint has found a pair.
    for (const auto& hinted : _hint) {
        if (hinted) hinted->Highlight(false);
    }
    // Takes the selection out before anything else, so a merge doesn't leave it on a destroyed
    // block. A second tap on the selected block is no merge, since a block is not its own
    // neighbour; it ends up selected again.
    const auto selected = std::exchange(_curBlockSelected, nullptr);
    if (selected && selected->IsCanMerge(block)) return Merge(*selected, block);

    if (selected) selected->SetSelected(false);
    _curBlockSelected = block;
    block.SetSelected(true);
    SoundManager::Instance().Play(SoundManager::SOUND_CHO0SE_NUMBER);
}

void PlayableGame::Merge(PlayableBlock& first, PlayableBlock& second) {
    // The middle is worked out while both blocks still exist. For cells (3, 4) and (4, 4) it is
    // (4.55, 5.2).
    PlayAnimScore((first.GetNode().LocalPosition() + second.GetNode().LocalPosition()) / 2.f, MERGE_SCORE);
    AddScore(MERGE_SCORE);
    first.DestroyBlock();
    second.DestroyBlock();
    // Runs after both cells are empty, so one pass settles a column that lost two blocks.
    UpdateGrid();
    SoundManager::Instance().Play(SoundManager::SOUND_PAIR_CLEAR, MERGE_VOLUME);

    if (++_curNumEat == MERGE_COUNT) {
        _isGameEnable = false;
        _finale->GetNode().SetActive(true);
        _finale->Play("appear");
        OpenStore();
    } else {
        CheckHint();
    }
    // True for the first merge alone, as the exchange clears the flag.
    if (std::exchange(_isInTutorial, false)) {
        _tutorialHand->HideTutorialHand();
        EnableAllBlocks();
    }
}

void PlayableGame::UpdateGrid() {
    for (int x = 0; x < Constants::MAX_COL; ++x) {
        // Counts the empty cells below the current one. With holes at 4 and 5, the block at 6
        // moves down 2 to cell 4 and the one at 7 to cell 5. Going upward makes sure that the
        // target cell is already free.
        int holes = 0;
        for (int y = 0; y < Constants::MAX_ROW; ++y) {
            auto& block = _blocks[{x, y}];
            if (!block) {
                ++holes;
            } else if (holes > 0) {
                block->MoveDown(holes);
                _blocks[{x, y - holes}] = std::exchange(block, nullptr);
            }
        }
    }
}

void PlayableGame::CheckHint() {
    // The top row has the highest y, so reading order counts y down.
    for (int y = Constants::MAX_ROW - 1; y >= 0; --y) {
        for (int x = 0; x < Constants::MAX_COL; ++x) {
            const auto& block = _blocks[{x, y}];
            if (!block) continue;
            for (const IntVec2& offset : NEIGHBOURS) {
                const IntVec2 cell = block->GridPos() + offset;
                // The order matters: the range check guards the lookup, which throws outside the
                // board, and the check for an empty cell guards the dereference.
                if (!IsValidGrid(cell) || !_blocks[cell] || !block->IsCanMerge(*_blocks[cell])) continue;
                _hint = {block, _blocks[cell]};
                for (const auto& hinted : _hint) hinted->Highlight(true);
                return;
            }
        }
    }
}

void PlayableGame::AddScore(int score) {
    _curScore += score;
    _txtTotalScore->SetText(std::to_string(_curScore));
}

void PlayableGame::PlayAnimScore(engine::Vec2 localPosition, int score) const {
    engine::LogInfo(engine::Format("localPos:({0:F2}, {1:F2})", localPosition.x, localPosition.y));
    auto* label = _prefabScore.Instantiate<engine::Label>(_rootView.Get());
    if (!label) return;
    // Placed before PopScore, which works out the end of the rise from this position.
    label->GetNode().SetLocalPosition(localPosition);
    PlayableAds::PopScore(*label, score, SCORE_SCALE);
}

void PlayableGame::OpenStore() {
    ExternalLinks::Open(ExternalLinks::StorePage());
}

}  // namespace Playable

/*
 * Plays a scripted lesson of five pairs on a fixed board. StartTutorial numbers the blocks once,
 * then RunStepTutorial lights and enables the two blocks of the current step. Taps arrive in
 * ChooseNumber: the first selects a block, and one that completes the sum goes to ClearPair, which
 * advances _curNumStep and schedules either the next step or the end. Timed delays link the steps,
 * so their lengths and order matter. Ending and skipping both leave through
 * TessalyTutorialService.
 */
#include "playable/tutorial/stage_two/playable_game_stage_two.h"

#include "core/utils/game_object_ext.h"
#include "engine/draw/particles.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "playable/common/tutorial_hand.h"
#include "playable/tutorial/helpers/play_able_config.h"
#include "playable/tutorial/sound_tutorial_manager.h"
#include "playable/tutorial/stage_two/effect_score_component.h"
#include "playable/tutorial/tessaly_tutorial_service.h"

namespace PlayableAds::Tutorial {
namespace {

namespace tween = engine::tween;
using Sounds = SoundTutorialManager;

// The ninth column lies outside the board.
constexpr NumberTable<Constants::MAX_COL + 1, Constants::MAX_ROW> INIT_NUMBER{{
    {1, 4, 5, 3, 7, 9, 5, 6, 3},
    {9, 3, 7, 2, 8, 2, 1, 6, 2},
    {7, 2, 8, 1, 7, 2, 5, 5, 4},
    {3, 6, 2, 5, 5, 9, 7, 3, 1},
    {5, 8, 7, 2, 6, 7, 2, 8, 3},
    {3, 3, 6, 9, 5, 4, 5, 2, 5},
    {8, 6, 5, 2, 3, 3, 8, 9, 6},
    {2, 1, 6, 5, 6, 4, 5, 3, 5},
    {5, 2, 5, 2, 7, 3, 8, 9, 2},
    {3, 4, 6, 5, 6, 7, 4, 1, 4},
    {1, 9, 5, 2, 7, 3, 8, 9, 2},
    {3, 4, 6, 5, 6, 7, 4, 1, 9},
}};
constexpr int STEP_COUNT = 5;
// Cells are (column, row) with rows counted from the bottom, while the table above reads from the
// top row down; the pairs are then 5+5, 6+4, 7+3, 2+8 and 1+9. The order matters as well: the
// third pair looks across (5, 6), which the second has cleared, and the last reaches (1, 4) past
// (0, 4), cleared by the fourth.
constexpr std::array<CellPair, STEP_COUNT> STEPS{{
    {{3, 8}, {4, 8}},  // side by side
    {{4, 7}, {5, 6}},  // on a diagonal
    {{5, 7}, {5, 5}},  // across a cleared cell
    {{0, 4}, {0, 5}},  // one above the other
    {{1, 4}, {7, 5}},  // from the end of a row to the start of the next
}};
// These two are indexes into STEPS and must follow if the steps are reordered.
constexpr int DIAGONAL_STEP = 1;
constexpr int WRAP_STEP = 4;
constexpr int PAIR_SCORE = 10;

constexpr float HAND_DELAY = 1;
constexpr float NUMBER_SECONDS = 0.15f;
// Must stay shorter than NEXT_STEP_DELAY: the removal also hides both number labels, and coming
// later it could wipe out a number picked in the new step.
constexpr float REMOVAL_DELAY = 0.5f;
constexpr float NEXT_STEP_DELAY = 0.6f;
constexpr float END_DELAY = 1;

}  // namespace

REGISTER_COMPONENT(PlayableGameStageTwo);

engine::Handle<PlayableGameStageTwo>& PlayableGameStageTwo::Ins() {
    return engine::Global<engine::Handle<PlayableGameStageTwo>>();
}

void PlayableGameStageTwo::Describe(engine::Fields& fields) {
    PlayableGame::Describe(fields);
    fields("_prefabPlayableBlock", _prefabPlayableBlock)("_prefabScore", _prefabScore);
    fields("_txtNumberOne", _txtNumberOne)("_txtNumberTwo", _txtNumberTwo);
    fields("_combinePairPar", _combinePairPar)("_btnSkipStageTwo", _btnSkipStageTwo);
}

void PlayableGameStageTwo::OnCreate() {
    Ins() = this;
    BindSkipButton(_btnSkipStageTwo);
    resetTextDescription();
}

void PlayableGameStageTwo::ReportSkip() {
    TessalyTutorialService::instance().SkipTutorialStageTwo();
}

void PlayableGameStageTwo::StartTutorial() {
    // Numbered again, a board with holes would shift: shown a second time, the stage just goes on.
    if (std::exchange(_isStarted, true)) return;
    FitCamera();
    int index = 0;
    for (Block* block : _rootView->GetAllInChildren<Block>()) {
        // Relies on the order of the children: with twelve rows, the block at index 13 gets column
        // 1, row 1. A block out of place in the scene would shift the numbers of those after it.
        const engine::IntVec2 cell(index / Constants::MAX_ROW, index % Constants::MAX_ROW);
        _blocks[cell] = block;
        block->SetNumber(NumberAt(INIT_NUMBER, cell));
        block->SetGridPos(cell);
        block->OnPointerPress().Connect(*this, [this, block] { ChooseNumber(*block); });
        ++index;
    }
    _isInTutorial = true;
    RunStepTutorial();
}

void PlayableGameStageTwo::RunStepTutorial() {
    const CellPair& step = STEPS.at(_curNumStep);
    // ClearPair leaves the old selection standing; dropping it here makes the next tap begin a new
    // pair.
    _curBlockSelected = nullptr;
    if (_curNumStep == 0) {
        // Only the first step shows the hand. Its positions are looked up when the delay fires,
        // not when it is set.
        _handDelay = tween::Delay(*this, HAND_DELAY, [this, step] {
            _tutorialHand->PlayTutorialHand(PositionOf(step.first), PositionOf(step.second));
        });
    }
    engine::LogInfo(engine::Format("run  = {0}, {1}", step.first.x, step.first.y));
    PlaySound(Sounds::HINT_NUMBER);
    // Both blocks are enabled, so the player may begin with either one.
    for (const engine::IntVec2& cell : {step.first, step.second}) {
        _blocks[cell]->Highlight(true);
        _blocks[cell]->IsEnable = true;
    }
}

void PlayableGameStageTwo::ChooseNumber(Block& block) {
    if (!TakesTap(block)) return;
    // A player who is quicker than the hand no longer needs it.
    _handDelay.Kill();
    PlaySound(Sounds::SOUND_CHO0SE_NUMBER);
    // The sum alone decides a match, so a 5 tapped twice could otherwise pair with itself.
    block.IsEnable = false;
    if (_curBlockSelected && _curBlockSelected->IsCanMerge(block)) {
        ClearPair(*_curBlockSelected, block);
    } else {
        Select(block);
    }
}

void PlayableGameStageTwo::Select(Block& block) {
    _curBlockSelected = block;
    block.SetSelected(true);
    showNumber(block, *_txtNumberOne);
    if (!_isInTutorial) return;
    // The hand moves on to the partner in the first pair: after a tap on (4, 8) it points at (3,
    // 8).
    const auto [first, second] = STEPS[0];
    _tutorialHand->PlayTutorialOneHand(PositionOf(block.GridPos() == first ? second : first));
}

void PlayableGameStageTwo::ClearPair(Block& first, Block& second) {
    DrawEffect(first, second);
    DrawHintConnector(first, second);
    _soundTutorialManager->PlayOneShot(Sounds::SOUND_PAIR_CLEAR);
    first.HideUI();
    second.HideUI();
    showNumber(second, *_txtNumberTwo);
    // The lambda runs after this call has returned, so it holds its own handles to the pair
    // instead of the references.
    tween::Delay(*this, REMOVAL_DELAY,
                 [this, pair = std::array{engine::Handle(first), engine::Handle(second)}] {
                     resetTextDescription();
                     for (const auto& block : pair) block->DestroyBlock();
                 });

    // Counts the finished step first: clearing the fifth pair turns 4 into 5 and ends the stage.
    // CanSkip reads _isGameEnable, so the stage can't be skipped any more while END_DELAY runs.
    if (++_curNumStep == STEP_COUNT) {
        _isGameEnable = false;
        tween::Delay(*this, END_DELAY, &EndStageTwo);
    } else {
        tween::Delay(*this, NEXT_STEP_DELAY, [this] { RunStepTutorial(); });
    }
    DismissHand();
}

void PlayableGameStageTwo::DrawEffect(const Block& first, const Block& second) const {
    engine::LogInfo("DrawEffect");
    for (const Block* block : {&first, &second}) {
        auto* burst = _combinePairPar.Instantiate<engine::Particles>(_rootView.Get());
        // Both blocks use the same prefab, so if the first burst can't be made the second isn't
        // tried.
        if (!burst) return;
        burst->GetNode().SetPosition(block->GetNode().Position());
        burst->Play();
    }
}

// The order of the taps doesn't matter: the block that reads first carries the pieces, and
// ConnectorShape gets the cells in reading order.
void PlayableGameStageTwo::DrawHintConnector(Block& first, Block& second) {
    const bool inOrder = ReadsBefore(first.GridPos(), second.GridPos());
    Block& from = inOrder ? first : second;
    const Block& to = inOrder ? second : first;
    from.FlashConnector(ConnectorShape(from.GridPos(), to.GridPos()));
}

void PlayableGameStageTwo::showNumber(const Block& block, engine::Label& label) {
    label.SetText(std::to_string(block.Number));
    label.GetNode().SetLocalScale(0);
    tween::Scale(label.GetNode(), 1, NUMBER_SECONDS).SetEase(engine::Ease::InQuad);
}

// Hides the labels by scale alone; their old text stays until showNumber replaces it and lets the
// label grow from zero.
void PlayableGameStageTwo::resetTextDescription() const {
    _txtNumberOne->GetNode().SetLocalScale(0);
    _txtNumberTwo->GetNode().SetLocalScale(0);
}

// The cell must still hold a block, since the entry is used without a check and RemoveBlock
// empties it.
engine::Vec2 PlayableGameStageTwo::PositionOf(engine::IntVec2 cell) {
    return _blocks[cell]->GetNode().Position();
}

void PlayableGameStageTwo::EndStageTwo() {
    engine::LogInfo("EndStageTwo");
    TessalyTutorialService::instance().EndTutorialStageTwo();
}

void PlayableGameStageTwo::onClick() {
    engine::LogInfo(engine::Format("onClick {0}", PlayAbleConfig::Ins().gotoStore));
}

// Chooses tilt and placement by _curNumStep, which ClearPair advances, so it fits a pair only when
// called before that.
void PlayableGameStageTwo::PlayAnimScore(const Block& first, const Block& second) {
    const auto pop = [this](engine::Vec2 position) {
        if (auto* effect = _prefabScore.Instantiate<EffectScoreComponent>(_rootView.Get())) {
            effect->PlayAnimScore(position, PAIR_SCORE, _curNumStep == DIAGONAL_STEP ? -45 : 0);
        }
    };
    const engine::Vec2 a = first.GetNode().LocalPosition();
    const engine::Vec2 b = second.GetNode().LocalPosition();
    // The midpoint of (1, 4) and (7, 5) is (4, 4.5), far from both blocks, so this step shows a
    // score at each of them.
    if (_curNumStep == WRAP_STEP) {
        pop(a);
        pop(b);
    } else {
        pop((a + b) / 2.f);
    }
    engine::LogInfo("Play SOUND_PAIR_CLEAR");
    _soundTutorialManager->PlayOneShot(Sounds::SOUND_PAIR_CLEAR);
}

// Only places the blocks; numbers, grid positions and the entries in _blocks come from
// StartTutorial.
void PlayableGameStageTwo::GenerateBorder() {
    for (const engine::IntVec2& cell : _blocks.Cells()) {
        engine::Node* block = _prefabPlayableBlock.Instantiate(_rootView.Get());
        if (block) block->SetLocalPosition(ConvertGridPosToLocalPos(cell));
    }
}

void PlayableGameStageTwo::Clear() {
    GameObjectExt::RemoveAllChildren(*_rootView);
}

}  // namespace PlayableAds::Tutorial

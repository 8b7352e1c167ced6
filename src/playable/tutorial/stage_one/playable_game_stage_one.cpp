/*
 * Leads the player through a fixed list of pairs. StartTutorial builds the board and
 * RunStepTutorial opens the blocks of the current step to taps, which arrive in
 * ChooseNumberStageOne. The second number of a pair raises _curNumStep and, after a delay,
 * showNumber plays the equation, whose last callback leads back to RunStepTutorial until the steps
 * run out. Delays and sequences are tied to this component, which lets OnDisable end them
 * together.
 */
#include "playable/tutorial/stage_one/playable_game_stage_one.h"

#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "playable/common/tutorial_hand.h"
#include "playable/tutorial/sound_tutorial_manager.h"
#include "playable/tutorial/stage_one/draw_line_component.h"
#include "playable/tutorial/tessaly_tutorial_service.h"

namespace PlayableAds::Tutorial {
namespace {

namespace tween = engine::tween;
using Block = PlayableBlockStageOne;
using Sounds = SoundTutorialManager;

// Written with the top row first, while a cell's y counts from the bottom. Cell {1, 3} is
// therefore in the second row from the top, second column: a 3.
constexpr NumberTable<Constants::MAX_COL_1, Constants::MAX_ROW_1> INIT_NUMBER{{
    {1, 9, 5, 2, 9},
    {2, 3, 5, 2, 3},
    {5, 7, 4, 6, 8},
    {9, 9, 5, 1, 9},
    {3, 1, 1, 5, 8},
}};
constexpr int STEP_COUNT = 3;
// These cells must agree with the table above, since no check is made on a tap that the two
// numbers match. The pair of equals has to stay last, because showNumber rewrites the equation
// just for the final step.
constexpr std::array<CellPair, STEP_COUNT> STEPS{{
    {{1, 3}, {1, 2}},  // 3 + 7
    {{2, 2}, {3, 2}},  // 4 + 6
    {{3, 3}, {3, 4}},  // 2 = 2
}};

constexpr float FIRST_STEP_DELAY = 0.2f;
constexpr float CIRCLE_SECONDS = 0.5f;
constexpr float EQUATION_DELAY = 1;
constexpr float NEXT_STEP_DELAY = 0.5f;
constexpr float END_DELAY = 1;

// Within the equation
constexpr float ELEMENT_SECONDS = 0.25f;
// The five elements grow one after another and take 5 * 0.25 = 1.25 seconds, so crossing out
// starts 0.1 seconds after the last is full size.
constexpr float CROSS_OUT_AT = 1.35f;
// With 0.1 seconds for a stroke, the nine strokes begun at 1.35 end at about 2.25. The next step
// comes at 2.15 + 0.5 = 2.65, after the scribble is done.
constexpr float EQUATION_SECONDS = 2.15f;

engine::Tween Resize(engine::Node& element, float scale) {
    return tween::Scale(element, scale, ELEMENT_SECONDS).SetEase(engine::Ease::InQuad);
}

}  // namespace

REGISTER_COMPONENT(PlayableGameStageOne);

engine::Handle<PlayableGameStageOne>& PlayableGameStageOne::Ins() {
    return engine::Global<engine::Handle<PlayableGameStageOne>>();
}

void PlayableGameStageOne::Describe(engine::Fields& fields) {
    PlayableGame::Describe(fields);
    fields("_prefabPlayableBlockStageOne", _prefabPlayableBlockStageOne);
    fields("_txtNumberOne", _txtNumberOne)("_txtPlus", _txtPlus)("_txtNumberTwo", _txtNumberTwo);
    fields("_equalObject", _equalObject)("_txtNumberTotal", _txtNumberTotal);
    fields("_lineCompStageOne", _lineCompStageOne)("_btnSkipStageOne", _btnSkipStageOne);
}

void PlayableGameStageOne::OnCreate() {
    Ins() = this;
    resetTextDescription();
    BindSkipButton(_btnSkipStageOne);
}

void PlayableGameStageOne::OnDisable() {
    // The equation and every delayed step.
    tween::Kill(*this);
    if (_tutorialHand) _tutorialHand->HideTutorialHand();
}

void PlayableGameStageOne::ReportSkip() {
    TessalyTutorialService::instance().SkipTutorialStageOne();
}

void PlayableGameStageOne::StartTutorial() {
    FitCamera();
    // Comes before renderPointsLine and the first selection, which both look up blocks on the
    // board.
    BuildBoard();
    _isInTutorial = true;
    renderPointsLine();
    // With 0 seconds the circle is there at once, as if the player had already tapped this number.
    _blocks[STEPS[0].first]->SetSelected(true, 0);
    tween::Delay(*this, FIRST_STEP_DELAY, [this] { RunStepTutorial(); });
}

void PlayableGameStageOne::BuildBoard() {
    for (const engine::IntVec2& cell : _blocks.Cells()) {
        _blocks[cell] = _prefabPlayableBlockStageOne.Instantiate<Block>(_rootView.Get());
        Block& block = *_blocks[cell];
        block.GetNode().SetLocalPosition(ConvertGridPosToLocalPos(cell));
        block.SetNumber(NumberAt(INIT_NUMBER, cell));
        block.SetGridPos(cell);
        block.OnPointerPress().Connect(*this, [this, &block] { ChooseNumberStageOne(block); });
    }
}

void PlayableGameStageOne::renderPointsLine() {
    for (size_t index = 0; index < _lineCompStageOne.size(); ++index) {
        // Extra scribbles repeat the last step: a fourth one, index 3, gets step 2. There must be
        // at least as many as steps, because showNumber fetches them with at().
        const auto [first, second] = STEPS[std::min(index, STEPS.size() - 1)];
        _lineCompStageOne[index]->StartDraw(_blocks[first]->GetNode().Position(),
                                            _blocks[second]->GetNode().Position());
    }
}

void PlayableGameStageOne::RunStepTutorial() {
    // The count was raised when the last pair was completed, so 3 means that steps 0 to 2 are
    // done.
    if (_curNumStep == STEP_COUNT) {
        _isGameEnable = false;
        tween::Delay(*this, END_DELAY, &EndStageOne);
        return;
    }
    const auto offer = [](Block& block) {
        block.IsEnable = true;
        block.Highlight(true);
    };
    Block& first = *_blocks[STEPS.at(_curNumStep).first];
    Block& second = *_blocks[STEPS.at(_curNumStep).second];
    if (_curNumStep == 0) {
        // The first half of the first pair is done for the player.
        _curBlockSelected = first;
        _tutorialHand->PlayTutorialOneHand(second.GetNode().Position());
    } else {
        // Empty again, so the next tap counts as the first of its pair.
        _curBlockSelected = nullptr;
        offer(first);
    }
    offer(second);
    PlaySound(Sounds::HINT_NUMBER);
}

void PlayableGameStageOne::ChooseNumberStageOne(Block& block) {
    if (!TakesTap(block)) return;
    // Closed at once, or a second tap on the same block would complete the pair with itself.
    block.IsEnable = false;
    block.SetSelected(true, CIRCLE_SECONDS);
    PlaySound(Sounds::DRAW_CIRCLE);
    DismissHand();
    if (!_curBlockSelected) {
        // Either number of the pair may come first, and the equation follows the taps: 6 and then
        // 4 reads "6 + 4 = 10".
        _curBlockSelected = block;
        return;
    }
    // Raised before the equation starts, so from here on the pair just completed has the index
    // _curNumStep - 1.
    ++_curNumStep;
    // The wait of 1 second leaves the circle its 0.5 seconds to close before the equation appears.
    tween::Delay(*this, EQUATION_DELAY, [this, second = engine::Handle(block)] { showNumber(second); });
}

void PlayableGameStageOne::showNumber(const engine::Handle<Block>& second) {
    _txtNumberOne->SetText(std::to_string(_curBlockSelected->Number));
    _txtNumberTwo->SetText(std::to_string(second->Number));
    _txtNumberTotal->SetText(std::to_string(_curBlockSelected->Number + second->Number));
    resetTextDescription();
    if (_curNumStep == STEP_COUNT) RewriteAsEquality();
    PlaySound(Sounds::DRAW_NUMBER);

    const engine::Sequence equation(*this);
    for (engine::Node* element : EquationElements()) equation.Append(Resize(*element, 1));
    // Falls at 1.25 seconds, when the last element has finished growing, so the writing sound ends
    // with the writing.
    equation.AppendCallback([this] { _soundTutorialManager->stop(Sounds::DRAW_NUMBER); });
    equation.InsertCallback(CROSS_OUT_AT, [this, second] {
        PlaySound(Sounds::DRAW_LINE);
        _curBlockSelected->ResetBlock();
        second->ResetBlock();
        _lineCompStageOne.at(_curNumStep - 1)->DrawLine();
    });
    // All are inserted at the same time, so they shrink together, unlike the growing above.
    for (engine::Node* element : EquationElements()) equation.Insert(CROSS_OUT_AT, Resize(*element, 0));
    equation.InsertCallback(EQUATION_SECONDS,
                            [this] { tween::Delay(*this, NEXT_STEP_DELAY, [this] { RunStepTutorial(); }); });
}

void PlayableGameStageOne::RewriteAsEquality() const {
    _txtPlus->SetText("=");
    _txtNumberTotal->GetNode().SetActive(false);
    _equalObject->SetActive(false);
    // The shift is added to the present positions, so this may run only once. It moves the three
    // remaining elements by 1 to make up for the two hidden ones.
    for (const auto& label : {_txtNumberOne, _txtPlus, _txtNumberTwo}) {
        label->GetNode().SetPosition(label->GetNode().Position() + engine::Vec2(1, 0));
    }
}

void PlayableGameStageOne::resetTextDescription() const {
    for (engine::Node* element : EquationElements()) element->SetLocalScale(0);
}

// The order is also the order of appearance, because showNumber appends the growing in this
// sequence.
std::array<engine::Node*, 5> PlayableGameStageOne::EquationElements() const {
    return {&_txtNumberOne->GetNode(), &_txtPlus->GetNode(), &_txtNumberTwo->GetNode(), &*_equalObject,
            &_txtNumberTotal->GetNode()};
}

void PlayableGameStageOne::EndStageOne() {
    engine::LogInfo("EndStageOne");
    TessalyTutorialService::instance().EndTutorialStageOne();
}

}  // namespace PlayableAds::Tutorial

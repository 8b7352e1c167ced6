/*
 * Turns the tutorial controller's signals into changes on the board and the HUD. Start connects
 * the handlers before it starts the script, so that its first signals find them. Pair and action
 * steps both begin with PrepareStep, which resets the hand, the spotlight and the boosters; the
 * handler then adds what its step needs. The one delayed hand is held in _hintInterval and killed
 * by a new pair step or a completed one.
 */
#include "game/flow/tutorial_steps.h"

#include "presentation/board/zo_game_board_ui.h"
#include "presentation/hud/booster_bar.h"
#include "presentation/tutorial/in_game_hud_tutorial.h"

namespace {

// These follow the board and the order of steps in the tutorial script.
struct Spotlight {
    int fromStep;
    int endStep;
    CellPos topLeft;
    CellPos bottomRight;
};
// Neighbouring areas overlap, and PrepareStep walks them in this order: at step 2 the first goes
// dark before the second lights up, so the shared cells stay lit. The reverse order would darken
// them.
constexpr Spotlight SPOTLIGHTS[] = {{0, 2, {3, 0}, {5, 2}}, {2, 3, {4, 0}, {6, 2}}, {3, 4, {0, 1}, {8, 2}}};
constexpr int FIRST_STEP_WITHOUT_OVERLAY = 4;
constexpr int LAST_COUNTED_STEP = 5;
constexpr int UNCOUNTED_STEPS = 2;
constexpr int STEP_WITH_LATE_HAND = 6;
constexpr float LATE_HAND_DELAY = 1.02f;
constexpr float MESSAGE_BOX_DELAY = 0.35f;

void Light(ZoGameBoardUI& view, const Spotlight& spot, bool on) {
    view.SetHighlightItem(spot.topLeft.x, spot.bottomRight.x, spot.topLeft.y, spot.bottomRight.y, on);
}

}  // namespace

void TutorialSteps::Start() {
    _controller->TutorialPair.Connect(*this,
                                      [this](const TutorialStep& entry, const TutorialMessage& message) {
                                          OnTutorialPair(entry, message);
                                      });
    _controller->TutorialAction.Connect(*this,
                                        [this](const std::string& action, const TutorialMessage& message) {
                                            OnTutorialAction(action, message);
                                        });
    _controller->OnPhaseChanged.Connect(*this, [this](const TutorialPhase& phase) { OnPhaseChange(phase); });
    _controller->OnCompleteOne.Connect(*this, [this] { OnCompleteOne(); });
    View().StartTutorial(*_controller);
    _controller->StartTutorial();
    Light(View(), SPOTLIGHTS[0], true);
}

// A HUD of another type makes this cast throw, so the steps work only with a game that has the
// tutorial HUD.
InGameHUDTutorial& TutorialSteps::Hud() const {
    return dynamic_cast<InGameHUDTutorial&>(*_game->InGameHUD);
}

void TutorialSteps::OnPhaseChange(const TutorialPhase& phase) {
    ZoGameBoardLogic& logic = _game->BoardLogic;
    // A phase whose board cannot be created falls back to an empty one; view and rules then take
    // the same grid.
    const BoardGrid next =
        logic.CreateTutorialBoard(phase.board, phase.deActive).value_or(logic.CreateEmptyBoard());
    View().DisableTutorialHand();
    View().SetTutorialBoard(next);
    logic.SetBoardByDynamicArray(next);
    Hud().SetActiveAllBoosters(true);
}

void TutorialSteps::OnTutorialPair(const TutorialStep& entry, const TutorialMessage& message) {
    PrepareStep();
    Hud().SetTutorialMessage(message);
    // An entry holds x and y of the first tile, then of the second: {3, 0, 4, 1} gives (3, 0) and
    // (4, 1).
    const ZoBoardItemData first{.x = entry[0], .y = entry[1]};
    const ZoBoardItemData second{.x = entry[2], .y = entry[3]};
    // A hand still waiting from an earlier step would point at the old pair.
    _hintInterval.Kill();
    if (_controller->CurrentTutorialIndex() != STEP_WITH_LATE_HAND) {
        PointAt(first, second);
        return;
    }
    _hintInterval = engine::tween::Delay(*this, LATE_HAND_DELAY, [this, first, second] {
                        PointAt(first, second);
                    }).Link(*_game);
}

void TutorialSteps::OnTutorialAction(std::string_view action, const TutorialMessage& message) {
    PrepareStep();
    // An empty action has still cleared the last step's hand and boosters, but keeps its message.
    if (action.empty()) return;
    if (action == "Hint") {
        Hud().SetEnableBooster(Booster::Hint, true);
        Hud().SetHighlightTutorialBooster(Booster::Hint, true);
    }
    if (action == "Add") Hud().Boosters().RevealAdd();
    Hud().SetTutorialMessage(message);
}

void TutorialSteps::OnCompleteOne() {
    View().DisableTutorialHand();
    _hintInterval.Kill();
}

void TutorialSteps::PrepareStep() {
    InGameHUDTutorial& hud = Hud();
    const int step = _controller->CurrentTutorialIndex();
    View().DisableTutorialHand();
    // Steps 0 and 1 both show as 1, and 5 and above as 5; a total of 7 shows as 5.
    hud.SetStepInGame(std::clamp(step, 1, LAST_COUNTED_STEP), _controller->GetTotalIndex() - UNCOUNTED_STEPS);

    if (step == 0) engine::tween::Delay(hud, MESSAGE_BOX_DELAY, [&hud] { hud.SetVisibleTutDialog(true); });
    for (const Spotlight& spot : SPOTLIGHTS) {
        if (step == spot.fromStep || step == spot.endStep) Light(View(), spot, step == spot.fromStep);
    }
    if (step == FIRST_STEP_WITHOUT_OVERLAY) hud.SetVisibleBG(false);

    for (const Booster booster : {Booster::Add, Booster::Hint}) {
        hud.SetEnableBooster(booster, false);
        hud.SetHighlightTutorialBooster(booster, false);
    }
}

void TutorialSteps::PointAt(const ZoBoardItemData& first, const ZoBoardItemData& second) {
    // The late hand arrives after a delay, so the pair is checked when it is pointed at, not when
    // the step begins.
    if (!_game->BoardLogic.IsActive(first, second)) return;
    View().SetTutorialHint(first, second, _controller->CurrentTutorialIndex());
}

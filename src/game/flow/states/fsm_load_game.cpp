/*
 * Outside the tutorial, loads the rules first and draws the view from them, then resumes a win or
 * opens with a panel, and last decides whether the add-row hint should wait to appear. During a
 * tutorial it leaves the board alone and just unblocks input. Both paths end in ChooseNumber.
 */
#include "game/flow/states/fsm_load_game.h"

#include "game/flow/flow_shorthands.h"
#include "game/flow/global_info.h"
#include "game/flow/states/booster_onboarding.h"
#include "game/flow/win_flow.h"
#include "game/scene/game.h"
#include "presentation/board/world_list_view.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/dialogs/dialog_mechanic_tutorial.h"
#include "presentation/hud/auto_hint_add_booster.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "screens/dialogs/dialog_manager.h"

void FSMLoadGame::OnBegin(IGameState* /*lastState*/) {
    if (!HasGame()) return;
    if (ZoTutorialController::IsTutorialPlaying()) {
        // The tutorial brings its own boards.
        Hud().SetInputBlock(false);
    } else {
        LoadBoard();
        // A continued game that already meets its win condition takes up that win again instead of
        // announcing a target.
        if (Manager().isContinue && Manager().IsWinCurrentMode()) {
            Manager().Win().ResumeWin();
        } else {
            ShowOpeningPanel();
        }
        // The wait starts only when no pair is left, the stage is not clear and the onboarding is
        // inactive.
        if (HasMoveOrIsClear() || BoosterOnboarding::IsActive()) {
            Hud().AutoHintAddBooster().Reset();
        } else {
            Hud().AutoHintAddBooster().CheckWaitForHint();
        }
    }
    Manager().DoTransition(Zo_GameState::ChooseNumber);
}

void FSMLoadGame::LoadBoard() {
    GlobalInfo::LoadGame();
    // A new game is restarted next, but a continued one whose save is gone would be left with no board.
    if (Manager().isContinue && Logic().Board().Length() == 0) Logic().LoadGame("{}");
    GlobalInfo::SaveGame();
    if (Mode() == GameMode::Gem) Game::Ins().InitGemSprites();

    View().SetBoard(Logic().Board());
    View().View().SetView(0);
    Hud().SetOutOfHint(false);
    Hud().SetupHUD(Mode());
}

void FSMLoadGame::ShowOpeningPanel() {
    // Reading the flag also clears it, so one finished tutorial suppresses one opening panel.
    if (std::exchange(ZoTutorialController::Flags().HasJustPlayTutorial, false)) return;

    const auto showTarget = [this] { Hud().SetupGameAnimateInfo(Mode(), Manager().GetGamePlay()); };
    const bool teachMechanic = Manager().IsWillShowTutMechanic() && !Manager().isContinue;
    if (teachMechanic) Hud().HideGroupPanel();
    // With a dialog already pending, neither a second one nor the target is shown.
    if (DialogMechanicTutorial::IsWaitingToShow()) return;

    auto* dialog =
        teachMechanic
            ? DialogManager::Instance().GetDialog<DialogMechanicTutorial>(DialogType::MechanicTutorial)
            : nullptr;
    if (!dialog) {
        showTarget();
        return;
    }
    DialogMechanicTutorial::IsWaitingToShow() = true;
    // The target waits until the dialog is hidden, so the callback is set before Show.
    dialog->OnHideCallBack = engine::Guarded(Ref(), showTarget);
    dialog->Show(true);
    dialog->ShowTutMechanic(Manager().GetTutorialIsShowing());
}

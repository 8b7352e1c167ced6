#include "presentation/tutorial/tutorial_game_screen.h"

#include "core/events/event_dispatch.h"
#include "core/tween/tween.h"
#include "engine/draw/camera.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/scene/game.h"
#include "presentation/common/play.h"
#include "presentation/hud/booster_bar.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/tutorial_game_screen_object.h"

namespace {

constexpr float SCROLL_LOCK_DELAY = 1;

void EnableTutorialCamera(bool enable) {
    const Game* root = Game::GetInstance();
    if (root && root->gameTutCamera) root->gameTutCamera->SetEnabled(enable);
}

}  // namespace

TutorialGameScreen::TutorialGameScreen(GameMode mode, SubGameMode /*subGameMode*/)
    : ClassicGameScreen("screens/tutorial_screen", mode, SubGameMode::None) {
    ZoTutorialController::Flags().IsTutorialPlaying = true;
}

void TutorialGameScreen::OnInit() {
    ClassicGameScreen::OnInit();
    _tutorialController = engine::Handle(root->Get<TutorialGameScreenObject>())->CreateTutorialController();
    if (_tutorialController) GameManager::Ins().StartTutorial(*_tutorialController);
    EnableTutorialCamera(true);
}

void TutorialGameScreen::OnShow() {
    ClassicGameScreen::OnShow();
    BoosterBar& boosters = Ref().InGameHUD->Boosters();
    boosters.SetBoosterVisible(Booster::Add, false);
    // Greyed until a step teaches it: a use before the first step would complete that step untaught.
    boosters.SetEnableBooster(Booster::Hint, false);
    engine::tween::Delay(*root, SCROLL_LOCK_DELAY,
                         [] { Kavrin::EventDispatch::RaiseEvent(Play::DISABLE_TUTORIAL_SCROLL); });
}

void TutorialGameScreen::OnHide(CScreen* nextScreen) {
    if (ZoTutorialController::IsTutorialPlaying()) return;
    Back();
    if (!nextScreen) return;
    Sorbel::Tween::NextFrame(engine::WholeRun(), [] {
        if (CScreen* current = getCurrentScreen()) current->OnShowAction();
    });
}

void TutorialGameScreen::OnRelease() {
    EnableTutorialCamera(false);
    ClassicGameScreen::OnRelease();
}

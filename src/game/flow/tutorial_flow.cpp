/*
 * Carries the player into the tutorial, through its completion dialog and out again. Start builds
 * the steps, and the controller's completion signal leads after a short delay to a dialog whose
 * answers are Leave and Restart. Skip goes directly to Leave, which tears the steps down and picks
 * what is shown next. The profile, the tutorial flags and the manager's IsEndGame are shared with
 * the rest of the game, so Leave has to put them back.
 */
#include "game/flow/tutorial_flow.h"

#include <fmt/format.h>

#include "core/audio/sound_manager.h"
#include "core/log/game_log.h"
#include "data/config/game_config.h"
#include "data/config/remote_config.h"
#include "data/config/remote_defines.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/flow/global_info.h"
#include "game/flow/tutorial_steps.h"
#include "game/scene/game.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/dialogs/dialog_complete_tutorial.h"
#include "presentation/tutorial/in_game_hud_tutorial.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/registry/c_screen.h"
#include "screens/tabs/tab_defines.h"
#include "screens/tabs/tab_system.h"
#include "services/analytics/firebase_analytics_controller.h"

using flow::Profile;

namespace {

constexpr float COMPLETION_DELAY = 0.5f;

void DestroyCurrentScreen() {
    if (CScreen* screen = CScreen::getCurrentScreen()) screen->Hide(true);
}

void ShowTutorialScreen() {
    // Raised before the screen is shown, so that code run by Show already finds the tutorial
    // playing.
    ZoTutorialController::Flags().IsTutorialPlaying = true;
    CScreen::GetScreen(ScreenType::TutorialGameScreen)->Show(false);
}

}  // namespace

TutorialFlow::TutorialFlow(GameManager& manager) : _manager(manager) {}

// Defined here, where TutorialSteps is a complete type, as the unique_ptr needs in order to delete
// it.
TutorialFlow::~TutorialFlow() = default;

void TutorialFlow::Play() {
    DestroyCurrentScreen();
    ShowTutorialScreen();
}

void TutorialFlow::Start(ZoTutorialController& controller) {
    // The last game may have ended, and an ended game takes no taps.
    _manager.IsEndGame = false;
    controller.ClearTutorialAction();
    controller.OnTutorialComplete.Connect(_manager.Round(), [this] { OnTutorialComplete(); });
    // Restart keeps the old steps, so it is this assignment that drops them, once the new ones are
    // built.
    _steps = std::make_unique<TutorialSteps>(*_manager.GetGameRef(), controller);
    Game::Ins().SetVisibleDecorTutorial(true);
    _steps->Start();
}

ZoTutorialController* TutorialFlow::Controller() const {
    return _steps ? _steps->Controller() : nullptr;
}

void TutorialFlow::OnTutorialComplete() {
    // The last pair may count as a win and end the game, so that is lifted again before the
    // dialog.
    _manager.IsEndGame = false;
    engine::tween::Delay(_manager.Round(), COMPLETION_DELAY, [this] { ShowCompletion(); });
}

void TutorialFlow::ShowCompletion() {
    if (_steps) _steps->Hud().SetVisibleTutDialog(false);
    if (ZoTutorialController::IsFirstTutorial()) {
        const double seconds = Game::Ins().StopAndGetStopwatch().Elapsed().TotalSeconds();
        GameLog::LogI(fmt::format("[Tracking]: tutorial_complete with time_taken = {}", seconds));
        FirebaseAnalyticsController::LogEventParams("tutorial_complete", {{"time_taken", seconds}});
    }
    SoundManager::Instance().Play(SoundManager::SOUND_TUTORIAL_COMPLETE, 1);
    auto* dialog = DialogManager::Instance().GetDialog<DialogCompleteTutorial>(DialogType::CompleteTutorial);
    if (!dialog) return;
    dialog->Setup(engine::Guarded(_manager.Round(), [this] { Leave(); }),
                  engine::Guarded(_manager.Round(), [this] { Restart(); }));
    dialog->Show(true);
}

void TutorialFlow::Restart() {
    FirebaseAnalyticsController::LogEvent("tutorial_restart");
    // The screen that a replay was started from stays in the history.
    CScreen::IsSkipPullBack() = true;
    DestroyCurrentScreen();
    // Lowered at once, so that only this Hide is affected.
    CScreen::IsSkipPullBack() = false;
    ShowTutorialScreen();
}

void TutorialFlow::Skip() {
    // Logged first, because Leave clears the flags that mark a first tutorial.
    if (ZoTutorialController::IsFirstTutorial()) FirebaseAnalyticsController::LogEvent("tutorial_skip");
    Leave();
}

void TutorialFlow::Leave() {
    MarkTutorialComplete();
    DestroyCurrentScreen();
    // With IsDialogPlaying set, no game is started; the settings dialog becomes active again
    // instead.
    if (!ZoTutorialController::Flags().IsDialogPlaying) {
        TutorialDone();
    } else if (BaseDialog* settings = DialogManager::Instance().GetDialog(DialogType::Setting)) {
        settings->GetNode().SetActive(true);
    }
    if (ZoTutorialController::IsFirstTutorial()) {
        TabSystem::LastTab() = TabDefines::TabHome;
        Profile().firstTutorial = false;
        ZoTutorialController::Flags().IsEndingFirstTutorial = false;
        Profile().Save();
    }
}

void TutorialFlow::CommitCompletion() {
    auto& profile = Profile();
    // With both flags already down, as on a second call, there is nothing to store.
    if (!profile.IsTutorial && !profile.firstTutorial) return;
    // firstTutorial is about to be cleared, so this flag remembers it until Leave takes it down.
    if (profile.firstTutorial) ZoTutorialController::Flags().IsEndingFirstTutorial = true;
    profile.IsTutorial = false;
    profile.firstTutorial = false;
    profile.Save();
}

void TutorialFlow::MarkTutorialComplete() {
    Game::Ins().SetVisibleDecorTutorial(false);
    _manager.IsEndGame = false;
    if (const GameRef* game = _manager.GetGameRef()) game->BoardUI()->DisableTutorialHand();
    // From here Controller() answers null, so later code that asks for it finds no tutorial.
    _steps.reset();
    Profile().IsTutorial = false;
    ZoTutorialController::Flags().IsTutorialPlaying = false;
}

void TutorialFlow::TutorialDone() {
    if (Sorbel::RemoteConfig::GetBool(Kavrin::RemoteDefines::MAIN_TUT_BACK_HOME)) {
        CScreen::GetScreen(ScreenType::PortalScreen)->Show(false);
        return;
    }
    // Set and stored before the classic screen opens, so the count no longer depends on what was
    // left before.
    GlobalInfo::Info().NumAdds = Kavrin::GameConfig::GetNumOfPlus();
    GlobalInfo::SaveUserInfo();
    CScreen::GetScreen(ScreenType::ClassicGameScreen)->Show(false);
    _manager.OnRestart();
}

/*
 * Starts the tutorial scene and switches between its stages. OnStart prepares the shared dialog
 * and then shows the stage that the service's state holds as current. A switch hides all boards
 * and interfaces before it turns on one of each.
 */
#include "playable/tutorial/playable_controller.h"

#include "engine/layout/binding.h"
#include "playable/tutorial/playable_game.h"
#include "screens/dialogs/dialog_common.h"

namespace PlayableAds::Tutorial {

REGISTER_COMPONENT(PlayableController);

void PlayableController::Describe(engine::Fields& fields) {
    fields("_gamePlay", _gamePlay)("_gameUI", _gameUI)("_dialogCommon", _dialogCommon);
}

void PlayableController::OnStart() {
    // The main scene's tweens ignore the time scale; these follow it.
    engine::tween::SetUnscaledByDefault(false);
    _dialogCommon->type = DialogType::Common;
    _dialogCommon->Init();
    showStageGame(TessalyTutorialService::State().CurrentStage);
}

void PlayableController::initComponent() {
    for (const auto& root : _gamePlay) root->SetActive(false);
    for (const auto& root : _gameUI) root->SetActive(false);
}

void PlayableController::showStageGame(StageGame stage) {
    initComponent();
    // The stage's value is the index into both lists, so they must follow the order of StageGame;
    // at() throws if one is too short.
    const auto index = static_cast<size_t>(stage);
    _gamePlay.at(index)->SetActive(true);
    // A board without a PlayableGame below it is shown all the same, with no tutorial started.
    if (auto* game = _gamePlay.at(index)->GetInChildren<PlayableGame>()) game->StartTutorial();
    _gameUI.at(index)->SetActive(true);
}

DialogCommon& PlayableController::GetDialogComment() const {
    return *_dialogCommon;
}

bool PlayableController::IsShowingDialogCommon() const {
    // An empty handle counts as not showing.
    return _dialogCommon && _dialogCommon->GetNode().IsActive();
}

}  // namespace PlayableAds::Tutorial

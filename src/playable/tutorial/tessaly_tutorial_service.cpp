/*
 * Opens the tutorial scene at a chosen stage and passes a stage's end or skip on to callbacks in
 * shared state.
 */
#include "playable/tutorial/tessaly_tutorial_service.h"

#include "playable/tutorial/playable_controller.h"

namespace PlayableAds::Tutorial {

void TessalyTutorialService::SetCallbacks(const engine::Action& onEnd, const engine::Action& onSkip) {
    Shared& state = State();
    state.EndStageOneCallback = state.EndStageTwoCallback = onEnd;
    state.SkipStageOneCallback = state.SkipStageTwoCallback = onSkip;
}

void TessalyTutorialService::LoadScene(StageGame stage) {
    State().CurrentStage = stage;
    engine::Scene::Current().Load(SCENE);
}

void TessalyTutorialService::ShowTutorialStageTwo() {
    if (engine::Scene::Current().LoadedPath() == SCENE) {
        PlayableController::instance().showStageGame(StageGame::Two);
    } else {
        LoadScene(StageGame::Two);
    }
}

void TessalyTutorialService::CallOnce(engine::Action& callback) {
    // The callback is emptied before it runs, so it may report again without running twice, and
    // callbacks that it installs itself are kept.
    if (const engine::Action once = std::exchange(callback, nullptr)) once();
}

}  // namespace PlayableAds::Tutorial

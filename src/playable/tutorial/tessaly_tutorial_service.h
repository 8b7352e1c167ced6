#pragma once

#include "engine/base/signal.h"
#include "playable/tutorial/mono_singleton.h"

namespace PlayableAds::Tutorial {

enum class StageGame { One, Two };

/// The way into the tutorial scene, and the way out: each stage reports here that it ended or was skipped.
class TessalyTutorialService : public MonoSingleton<TessalyTutorialService> {
public:
    static constexpr const char* SCENE = "_Scenes/PlayableAdsTessaly";

    /// What outlives the scenes.
    struct Shared {
        /// The stage that the scene starts with.
        StageGame CurrentStage = StageGame::One;
        // They decide what follows. Each is called at most once.
        engine::Action EndStageOneCallback;
        engine::Action EndStageTwoCallback;
        engine::Action SkipStageOneCallback;
        engine::Action SkipStageTwoCallback;
    };
    static Shared& State() { return engine::Global<Shared>(); }
    /// Stores the same two callbacks for both stages.
    static void SetCallbacks(const engine::Action& onEnd, const engine::Action& onSkip);
    /// Replaces the loaded scene, even if it is this one.
    static void LoadScene(StageGame stage);

    void ShowTutorialStageOne() { LoadScene(StageGame::One); }
    /// Inside the scene it switches in place, and leaves CurrentStage alone.
    void ShowTutorialStageTwo();

    void EndTutorialStageOne() { CallOnce(State().EndStageOneCallback); }
    void EndTutorialStageTwo() { CallOnce(State().EndStageTwoCallback); }
    void SkipTutorialStageOne() { CallOnce(State().SkipStageOneCallback); }
    void SkipTutorialStageTwo() { CallOnce(State().SkipStageTwoCallback); }

private:
    static void CallOnce(engine::Action& callback);
};

}  // namespace PlayableAds::Tutorial

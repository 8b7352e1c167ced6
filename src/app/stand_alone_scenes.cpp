#include "app/stand_alone_scenes.h"

#include "core/scenes/scene_loader.h"
#include "data/config/firebase_remote_config_manager.h"
#include "data/records/user_profile_data.h"
#include "data/store/save_game.h"
#include "engine/base/log.h"
#include "engine/locale/localization.h"
#include "platform/device.h"
#include "playable/minigame/playable_game.h"
#include "playable/tutorial/closing_card.h"
#include "playable/tutorial/tessaly_tutorial_service.h"

namespace {

using PlayableAds::Tutorial::ClosingCard;
using PlayableAds::Tutorial::StageGame;
using PlayableAds::Tutorial::TessalyTutorialService;

/// The player's choice, or else the device's. No profile is made just to ask it.
std::string PreferredLanguage() {
    using Kavrin::UserProfileData;
    const bool hasChosen =
        !SaveGame::StoredText("UserProfileData").empty() && UserProfileData::Ins().IsAutoCheckLanguage;
    return hasChosen ? UserProfileData::Ins().Language
                     : engine::Service<platform::Device>().Facts().systemLanguage;
}

void PrepareTutorial(StageGame stage) {
    const auto play = [] {
        // The start-up waits for the announcement of a fetch, and each manager makes only one.
        engine::Provide(std::make_shared<Sorbel::FirebaseRemoteConfigManager>());
        SceneLoader::Instance().Load(GameScene::Splash);
    };
    const auto again = [stage] {
        PrepareTutorial(stage);
        TessalyTutorialService::LoadScene(stage);
    };
    const auto close = [play, again] { ClosingCard::Open(play, again); };
    TessalyTutorialService::SetCallbacks(close, close);
    TessalyTutorialService::State().CurrentStage = stage;
}

}  // namespace

std::string PrepareStandAloneScene(const std::string& name) {
    engine::Global<engine::Localization>().SetLanguage(PreferredLanguage());
    Sorbel::FirebaseRemoteConfigManager::Ins().Start();
    // The fetch has used GameLog, which restricts the engine's log; these scenes write to no other.
    engine::Global<engine::Log>().threshold = engine::LogLevel::Info;
    if (name == "minigame") return Playable::PlayableGame::SCENE;
    PrepareTutorial(name == "tutorial1" ? StageGame::One : StageGame::Two);
    return TessalyTutorialService::SCENE;
}

/*
 * Sets up the main scene and serves it to the rest of the game through static accessors. OnCreate
 * publishes the component in a global handle, fits the cameras and looks up today's challenge;
 * OnStart then registers the screens and shows the first one. Afterwards it loads game worlds on
 * demand, saves the running board together with the profile, and rescales the interface for
 * journey tabs and back.
 */
#include "game/scene/game.h"

#include <fmt/format.h>

#include "core/log/game_log.h"
#include "core/resources/resource_manager.h"
#include "core/screen/screen_utils.h"
#include "data/content/game_defines_data.h"
#include "data/defines.h"
#include "data/records/daily_challenge_save.h"
#include "data/store/local_data.h"
#include "engine/base/frame_time.h"
#include "engine/layout/binding.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/game_manager.h"
#include "game/flow/global_info.h"
#include "game/flow/global_variables.h"
#include "game/flow/running_game_store.h"
#include "game/scene/game_world.h"
#include "platform/device.h"
#include "platform/heap.h"
#include "progression/daily/calendar.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "screens/registry/c_screen.h"
#include "screens/startup/unreadable_store_notice.h"
#include "screens/tabs/tab_system.h"
#include "services/ads/audio/odeeo_ads.h"
#include "services/ads/in_game/gadsme_manager.h"
#include "services/ads/splash_ad_callback.h"
#include "services/analytics/firebase_analytics_controller.h"

REGISTER_COMPONENT(Game);

namespace {

constexpr float RATIO_9_16 = 0.5625f;
// Narrower screens show a fixed width of the world: the camera's half-height is this over the ratio.
constexpr float WORLD_HALF_WIDTH = 1920.f / 275;
constexpr float RETURN_AD_DELAY = 2;
constexpr std::size_t UPKEEP_HEAP_BYTES = 50'000'000;
constexpr double UPKEEP_INTERVAL_SECONDS = 60;

struct SceneRoot {
    engine::Handle<Game> game;
};

engine::DateTime Now() {
    return engine::Service<engine::Clock>().Now();
}

// The anchor is taken by value because the coroutine outlives the call that started it. It is
// tested after the wait, since the node may be gone a frame later.
engine::Routine ShowAudioAdIE(engine::Handle<engine::Node> anchor) {
    co_await engine::NextFrame();
    if (OdeeoAds* ads = OdeeoAds::Instance(); ads && anchor) ads->ShowAd(*anchor);
}

}  // namespace

Game* Game::GetInstance() {
    return engine::Global<SceneRoot>().game.Get();
}

Game& Game::Ins() {
    return *engine::Global<SceneRoot>().game;
}

GameManager& Game::GetGameManager() {
    return GameManager::Ins();
}

engine::Node* Game::UiLayer1() {
    // Tests the instance first, because Ins() dereferences the handle and these accessors may be
    // called before the scene exists.
    return GetInstance() ? Ins()._uiLayer1.Get() : nullptr;
}

engine::Node* Game::UiLayer2() {
    return GetInstance() ? Ins()._uiLayer2.Get() : nullptr;
}

engine::Node* Game::UiLayer3() {
    return GetInstance() ? Ins()._uiLayer3.Get() : nullptr;
}

engine::DateTime Game::lastSelectedDate() {
    return Calendar::SelectedDate();
}

void Game::Describe(engine::Fields& fields) {
    fields("gameCamera", gameCamera)("gameTutCamera", gameTutCamera)("uiCamera", uiCamera);
    fields("assignUiLayer1", _uiLayer1)("assignUiLayer2", _uiLayer2)("assignUiLayer3", _uiLayer3);
    fields("canvasScaler", _canvas)("_audioAdsAnchor", audioAdsAnchor)("_decorGroupTutorial",
                                                                       _decorGroupTutorial);
}

void Game::OnCreate() {
    // Published before the other setup steps, so code they call can already reach the scene
    // through Ins().
    engine::Global<SceneRoot>().game = this;
    engine::tween::Reserve(1000, 500);
    engine::tween::SetUnscaledByDefault(true);
    FitCameras();
    // Null when there is no record for today, so users of this pointer must check it.
    DailyChallengeDataCurrent = DailyChallengeSave::Ins().GetChallengeData(Now());
    if (const GadsmeManager* ads = GadsmeManager::Instance()) ads->OnGamePhaseChange(uiCamera.Get());
}

void Game::FitCameras() {
    const float ratio = ScreenUtils::GetRatio();
    if (ratio >= RATIO_9_16 || ScreenUtils::IsTabletRatio()) return;
    // The visible half-width is this size times the ratio, so it stays at 1920 / 275, about 6.98.
    // At ratio 0.5 the half-height becomes about 13.96, against 12.41 at 9:16.
    for (const auto& camera : {gameCamera, gameTutCamera, uiCamera})
        camera->SetOrthographicSize(WORLD_HALF_WIDTH / ratio);
    _canvas->Fit();
}

void Game::OnStart() {
    CScreen::RegisterScreenFactory();
    CScreen::ForgetScreens();
    flow::Profile().CheckResetScore();
    ShowFirstScreen();
    UnreadableStoreNotice::ShowOnce();
    // A callback that is already enabled is left as it is; otherwise it comes on after the delay.
    if (!SplashAdCallback::IsEnable()) {
        engine::tween::Delay(*this, RETURN_AD_DELAY, [] { SplashAdCallback::SetEnable(true); });
    }
    const int memory = engine::Service<platform::Device>().Facts().memoryMegabytes;
    FirebaseAnalyticsController::SetUserProperty("RAM", std::to_string(memory));
}

void Game::ShowFirstScreen() {
    if (!flow::Profile().IsTutorial) {
        CScreen::GetScreen(ScreenType::PortalScreen)->Show(false);
        return;
    }
    Kavrin::Defines::Ins().IsJustPlayTutorial = true;
    // A tutorial that is not the player's first is shown without being logged or timed.
    if (flow::Profile().firstTutorial) {
        FirebaseAnalyticsController::LogEvent("tutorial_begin");
        StartStopwatch();
    }
    CScreen::GetScreen(ScreenType::TutorialGameScreen)->Show(false);
    // The starting hints are granted on this path alone; a player past the tutorial returned above
    // and keeps the stored number.
    GlobalInfo::Info().NumHints = Kavrin::GameDefinesData::NUM_HINT_WHEN_START;
    GlobalInfo::SaveUserInfo();
}

void Game::OnUpdate() {
    CScreen::Update(engine::Time().delta);
}

GameWorld* Game::GetGameWorld(ScreenType screenType) {
    const bool isTutorial = screenType == ScreenType::TutorialGameScreen;
    // A reference to the cached handle, so that a newly loaded world is remembered for the next
    // call.
    engine::Handle<GameWorld>& world = isTutorial ? _tutorialGameWorld : _basicGameWorld;
    // A released world lives on until the end of the frame. Its handle can still be set, so the
    // node is also asked whether it is being destroyed.
    if (!world || world->GetNode().IsBeingDestroyed()) {
        const engine::Node* root = ResourceManager::Instance().LoadPrefab(
            isTutorial ? "worlds/GameWorld_Tutorial" : "worlds/GameWorld", nullptr);
        // If the prefab fails to load, the cache stays empty: the caller gets null and the next
        // call tries again.
        world = root ? root->Get<GameWorld>() : nullptr;
    }
    return world.Get();
}

void Game::SaveGame() {
    // The board's slot and the counters beside it are written in one commit.
    const Kavrin::SaveBatch together;
    auto& profile = flow::Profile();
    profile.CheckResetScore();
    profile.lastLoginDate = Now();
    RunningGameStore::Store(GameManager::Ins(), DailyChallengeDataCurrent);
    profile.Save();
    GameLog::LogI("Saved");
}

void Game::LoadSaveGame() {
    RunningGameStore::Load(GameManager::Ins(), DailyChallengeDataCurrent);
}

void Game::InitGemSprites() {
    gemCollector = GlobalVariables::Instance().GetGemCollector();
}

void Game::GCCollect() {
    const bool isDue = (Now() - _lastTimeGCCollect).TotalSeconds() >= UPKEEP_INTERVAL_SECONDS;
    // Either limit is enough. After 30 seconds with 40 MB in use nothing happens; with 60 MB the
    // heap is trimmed, and after 60 seconds it is trimmed whatever its size.
    if (!isDue && platform::HeapBytesInUse() <= UPKEEP_HEAP_BYTES) return;
    platform::ReturnFreeHeapToSystem();
    _lastTimeGCCollect = Now();
}

void Game::StartStopwatch() {
    _stopwatch.Restart();
    GameLog::LogI("[Tracking] Start Stopwatch");
}

const Stopwatch& Game::StopAndGetStopwatch() {
    _stopwatch.Stop();
    GameLog::LogI("[Tracking] Stopwatch Stopped");
    GameLog::LogI(fmt::format("[Tracking] Elapsed time = {}s", _stopwatch.Elapsed().TotalSeconds()));
    // This refers to the member itself, so a later StartStopwatch changes what the caller sees.
    return _stopwatch;
}

void Game::SetVisibleDecorTutorial(bool visible) {
    if (_decorGroupTutorial) _decorGroupTutorial->SetActive(visible);
}

void Game::ShowAudioAds(const engine::Node& anchor) {
    if (!audioAdsAnchor) return;
    // The shared anchor is moved at once, while the ad is shown a frame later at wherever the
    // anchor is by then.
    audioAdsAnchor->SetPosition(anchor.Position());
    StartRoutine(ShowAudioAdIE(audioAdsAnchor));
}

void Game::ScaleScreenJourney() {
    constexpr float MATCH_WEIGHT = 0.6f;
    constexpr float TAB_SCALE_MARGIN = 0.085f;
    constexpr float DIALOG_SCALE = 0.85f;
    TabSystem* tabs = TabSystem::Ins();
    if (ScreenUtils::ScaleRatio() <= 1 || !tabs) return;
    _canvas->SetMatch(MATCH_WEIGHT);
    // At ratio 0.45 this gives 0.45 / 0.5625 + 0.085 = 0.885.
    const float scale = ScreenUtils::GetRatio() / RATIO_9_16 + TAB_SCALE_MARGIN;
    tabs->GetNode().SetLocalScale(scale);
    // The inverse cancels the tabs' scale across the screen, about 1.13 for 0.885, so the
    // background keeps its full width.
    if (engine::Node* background = tabs->imgBG()) background->SetLocalScale({1 / scale, 1});
    if (const auto* top = _uiLayer1->GetInChildren<JourneyTopHolderController>(engine::Search::All)) {
        for (engine::Node* bar : {&top->GetTabEvent(), &top->GetTabNormal(), &top->GetTabAward()}) {
            bar->SetLocalScale(scale);
        }
    }
    _uiLayer2->SetLocalScale(DIALOG_SCALE);
}

void Game::ScaleNormalScreen() {
    // Needs no ratio check: on a screen that was never shrunk, the dialog layer simply gets scale
    // 1 again.
    _canvas->SetExpand();
    if (TabSystem* tabs = TabSystem::Ins()) tabs->ScaleToNormal();
    _uiLayer2->SetLocalScale(1);
}

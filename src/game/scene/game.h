#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "game/scene/stopwatch.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine
struct DailyChallengeData;
class GameManager;
class GameWorld;
class GemCollector;
enum class ScreenType;

/// The root of the main scene, which is never left. It prepares the display, opens the first screen, keeps
/// the two game worlds, and saves and loads the running board.
class Game final : public engine::Component {
public:
    /// Null before the main scene is loaded.
    static Game* GetInstance();
    /// The same for callers that only run inside the main scene; throws outside it.
    static Game& Ins();
    static GameManager& GetGameManager();

    /// The parents of the screens, the dialogs and the flying gems; null before the main scene.
    static engine::Node* UiLayer1();
    static engine::Node* UiLayer2();
    static engine::Node* UiLayer3();

    engine::Handle<engine::Camera> gameCamera;
    engine::Handle<engine::Camera> gameTutCamera;
    engine::Handle<engine::Camera> uiCamera;
    engine::Handle<engine::Node> audioAdsAnchor;

    /// The day last picked in the daily calendar; today until one has been.
    static engine::DateTime lastSelectedDate();
    /// The day being played: today's at start, if there is a record of it, then the one the player picks.
    DailyChallengeData* DailyChallengeDataCurrent = nullptr;
    const GemCollector* gemCollector = nullptr;
    bool IsTriggerByCheat = false;

    /// The tutorial screen has a world of its own; the others share one. A released world is made anew.
    GameWorld* GetGameWorld(ScreenType screenType);
    void ReleaseCacheGameWorld() { _tutorialGameWorld = nullptr; }

    /// Stores the running board, unless the game has ended or is the tutorial, and saves the profile.
    void SaveGame();
    void LoadSaveGame();
    void InitGemSprites();
    /// Memory upkeep at a change of screen: assets go with their last reference, and this gives the room
    /// back.
    void GCCollect();

    /// Times the first tutorial.
    const Stopwatch& GameplayStopwatch() const { return _stopwatch; }
    void StartStopwatch();
    const Stopwatch& StopAndGetStopwatch();

    void SetVisibleDecorTutorial(bool visible);
    void ShowAudioAds(const engine::Node& anchor);
    /// Screens narrower than the design shrink the interface while a journey tab shows.
    void ScaleScreenJourney();
    void ScaleNormalScreen();

    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void FitCameras();
    void ShowFirstScreen();

    engine::Handle<engine::Node> _uiLayer1;
    engine::Handle<engine::Node> _uiLayer2;
    engine::Handle<engine::Node> _uiLayer3;
    engine::Handle<engine::Node> _decorGroupTutorial;
    engine::Handle<engine::Canvas> _canvas;

    engine::Handle<GameWorld> _basicGameWorld;
    engine::Handle<GameWorld> _tutorialGameWorld;
    engine::DateTime _lastTimeGCCollect;
    Stopwatch _stopwatch;
};

/*
 * Loads and unloads scenes by GameScene value and reports the end through one stored callback for
 * loading and one for unloading. Single mode hands the scene to the engine, whose OnLoaded signal
 * leads to OnSceneLoaded. Additive mode instantiates the scene as a node and keeps its handle in
 * _addedScenes, which Unload needs later. LoadAsync runs a routine that advances the operation and
 * a poll that watches it.
 */
#include "core/scenes/scene_loader.h"

#include "core/utils/utils.h"
#include "engine/layout/binding.h"
#include "engine/layout/prefab.h"

using engine::Format;

namespace {

// Progress of a scene that was found but is not yet activated.
constexpr float READY_PROGRESS = 0.9f;
constexpr float POLL_SECONDS = 0.05f;

}  // namespace

REGISTER_COMPONENT(SceneLoader);

std::string SceneLoader::GetSceneName(GameScene sceneId) {
    switch (sceneId) {
        case GameScene::Splash: return "_Scenes/1.Splash";
        case GameScene::Main: return "_Scenes/2.Main";
    }
    return {};
}

void SceneLoader::OnCreate() {
    ComponentSingleton::OnCreate();
    engine::Scene& scene = engine::Scene::Current();
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    const std::string active = scene.LoadedPath().substr(scene.LoadedPath().rfind('/') + 1);
    // The empty check is needed because every string ends with an empty one. "1.Splash" matches
    // "_Scenes/1.Splash".
    _isSplashActive = !active.empty() && GetSceneName(GameScene::Splash).ends_with(active);
    GameLog::LogI("[SceneLoader] current active scene " + active);
    GameLog::LogI(Format("[SceneLoader] is splash active {0}", _isSplashActive));
    scene.OnLoaded.Connect(*this,
                           [this](const std::string& path) { OnSceneLoaded(path, LoadSceneMode::Single); });
}

void SceneLoader::Load(GameScene sceneId, LoadedCallback onSceneLoaded, LoadSceneMode mode) {
    GameLog::LogI(Format("[SceneLoader] Load Sync {0}", sceneId));
    Activate(GetSceneName(sceneId), mode);
    _onSceneLoaded = std::move(onSceneLoaded);
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadAsync(GameScene sceneId, LoadedCallback onSceneLoaded,
                                                       LoadSceneMode mode) {
    GameLog::LogI(Format("[SceneLoader] Load Async {0}", sceneId));
    auto operation = std::make_shared<AsyncOperation>();
    StartRoutine(LoadAsyncIE(GetSceneName(sceneId), mode, operation));
    _onSceneLoaded = std::move(onSceneLoaded);
    const auto poll = [this, sceneId, mode, operation] {
        GameLog::LogI(Format("[SceneLoader] Load {0} Process {1}", sceneId, operation->progress));
        // Below the threshold, isDone is true only when the scene was not found, which ends the
        // poll without a report.
        if (operation->progress < READY_PROGRESS) return operation->isDone;
        // May run while the scene still waits for allowSceneActivation. A later report for the
        // same load finds the callback already taken and just logs.
        OnSceneLoaded(GetSceneName(sceneId), mode);
        return true;
    };
    Utils::IntervalUpdate(*this, POLL_SECONDS, poll, false);
    return operation;
}

void SceneLoader::Unload(GameScene sceneId, UnloadedCallback onSceneUnloaded) {
    GameLog::LogI(Format("[SceneLoader] Unload {0}", sceneId));
    StartRoutine(UnloadIE(GetSceneName(sceneId)));
    _onSceneUnloaded = std::move(onSceneUnloaded);
}

void SceneLoader::OnSceneLoaded(const std::string& scene, LoadSceneMode mode) {
    GameLog::LogI(Format("[SceneLoader] On Scene Loaded {0}", scene));
    // Emptied before the call, so each callback runs once and may itself start a load whose new
    // callback is not wiped.
    if (const auto callback = std::exchange(_onSceneLoaded, {})) callback(scene, mode);
}

void SceneLoader::OnSceneUnloaded(const std::string& scene) {
    GameLog::LogI(Format("[SceneLoader] On Scene Unloaded {0}", scene));
    if (const auto callback = std::exchange(_onSceneUnloaded, {})) callback(scene);
}

void SceneLoader::Activate(const std::string& scene, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        engine::Scene::Current().Load(scene);
    } else {
        StartRoutine(AddSceneIE(scene));
    }
}

// The name is taken by value because the routine outlives the call that started it.
engine::Routine SceneLoader::AddSceneIE(std::string scene) {
    co_await engine::WaitEndOfFrame();
    _addedScenes[scene] = engine::Prefab::Load(scene).Instantiate();
    if (_addedScenes[scene]) OnSceneLoaded(scene, LoadSceneMode::Additive);
}

engine::Routine SceneLoader::LoadAsyncIE(std::string scene, LoadSceneMode mode,
                                         std::shared_ptr<AsyncOperation> operation) {
    co_await engine::NextFrame();
    if (engine::Prefab::Load(scene)) {
        operation->progress = READY_PROGRESS;
        while (!operation->allowSceneActivation) co_await engine::NextFrame();
        // In Additive mode this only starts AddSceneIE, so progress can reach 1 before the scene's
        // node exists.
        Activate(scene, mode);
        operation->progress = 1;
    } else {
        engine::LogError(Format("There is no scene \"{0}\"", scene));
    }
    // Set on failure too: a caller tells success by progress, which is 1 only after activation.
    operation->isDone = true;
}

engine::Routine SceneLoader::UnloadIE(std::string scene) {
    const engine::Handle<engine::Node> root = _addedScenes[scene];
    // A scene that was not added, or is already gone, ends here without a report.
    if (!root) co_return;
    root->Destroy();
    while (root) co_await engine::NextFrame();
    // Reached once the handle turns empty, so the callback finds the node really gone.
    OnSceneUnloaded(scene);
}

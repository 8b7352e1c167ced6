#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/singletons/component_singletons.h"

enum class GameScene { Splash, Main };
enum class LoadSceneMode { Single, Additive };

/// A load under way. It waits at a progress of 0.9 until the caller allows the activation.
struct AsyncOperation {
    float progress = 0;
    bool allowSceneActivation = false;
    bool isDone = false;
};

/// Loads the application's scenes by id. It keeps one callback for the next scene loaded and one for
/// the next unloaded; each runs once.
class SceneLoader : public ActiveComponentSingleton<SceneLoader> {
public:
    using LoadedCallback = std::function<void(const std::string& scene, LoadSceneMode mode)>;
    using UnloadedCallback = std::function<void(const std::string& scene)>;

    static std::string GetSceneName(GameScene sceneId);
    /// Whether the splash scene was the loaded one when this loader was made.
    bool IsSplashActive() const { return _isSplashActive; }

    /// Takes effect at the end of the frame.
    void Load(GameScene sceneId, LoadedCallback onSceneLoaded = {},
              LoadSceneMode mode = LoadSceneMode::Single);
    /// Reports the scene as loaded as soon as it is ready to be activated.
    std::shared_ptr<AsyncOperation> LoadAsync(GameScene sceneId, LoadedCallback onSceneLoaded = {},
                                              LoadSceneMode mode = LoadSceneMode::Single);
    /// Only a scene that was loaded additively can be unloaded.
    void Unload(GameScene sceneId, UnloadedCallback onSceneUnloaded = {});

    void OnSceneLoaded(const std::string& scene, LoadSceneMode mode);
    void OnSceneUnloaded(const std::string& scene);

private:
    void OnCreate() override;
    void Activate(const std::string& scene, LoadSceneMode mode);
    engine::Routine AddSceneIE(std::string scene);
    engine::Routine LoadAsyncIE(std::string scene, LoadSceneMode mode,
                                std::shared_ptr<AsyncOperation> operation);
    engine::Routine UnloadIE(std::string scene);

    LoadedCallback _onSceneLoaded;
    UnloadedCallback _onSceneUnloaded;
    std::map<std::string, engine::Handle<engine::Node>> _addedScenes;
    bool _isSplashActive = false;
};

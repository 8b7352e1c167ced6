/*
 * Builds the game in a fixed order: screen size and random seed, then the platform and its
 * services, then the links between subsystems, and last the first scene, loaded and started before
 * the constructor returns.
 */
#include "app/application.h"

#include "app/stand_alone_scenes.h"
#include "app/wiring.h"
#include "core/scenes/scene_loader.h"
#include "engine/base/random.h"
#include "engine/base/trace.h"
#include "platform/local_platform.h"
#include "platform/local_services.h"

Application::Application(const LaunchOptions& options, std::shared_ptr<engine::Clock> clock)
    : _runtime(std::move(clock)) {
    _runtime.debug = options.debug;
    engine::Screen().width = options.screen.x;
    engine::Screen().height = options.screen.y;
    // The clock was moved into the runtime, so it is asked for as a service. The cast keeps the
    // low bits of the tick count, the part that changes fastest.
    const auto fromClock = static_cast<int>(engine::Service<engine::Clock>().UtcNow().Ticks());
    engine::Global<engine::Random>().Seed(options.seed.value_or(fromClock));
    if (options.headless) engine::Provide(std::make_shared<engine::Trace>());

    platform::InstallLocalPlatform({.dataFolder = options.dataFolder,
                                    .locale = options.locale,
                                    .launchLink = options.link,
                                    .openAddresses = !options.headless,
                                    .steppedFrames = options.headless});
    platform::InstallLocalServices();
    WireSubsystems();

    const std::string path = options.scene.empty() ? SceneLoader::GetSceneName(GameScene::Splash)
                                                   : PrepareStandAloneScene(options.scene);
    engine::Scene& scene = engine::Scene::Current();
    scene.Load(path);
    scene.FlushLoad();
    // A failed load shows in the path, so it is checked before any start step runs.
    if (scene.LoadedPath() != path) throw std::runtime_error("The scene " + path + " cannot be shown");
    scene.Steps().RunStarts();
}

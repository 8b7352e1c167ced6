#include "core/scenes/scene_loader.h"

#include "core/utils/game_utils.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

class SceneLoaderTest : public EngineTest {
protected:
    SceneLoaderTest() {
        DefineLayout("_Scenes/1.Splash", R"({"children": [{"name": "splash"}]})");
        DefineLayout("_Scenes/2.Main", R"({"children": [{"name": "main"}]})");
        scene.Load("_Scenes/1.Splash");
        Frames();
    }

    engine::Scene& scene = engine::Scene::Current();
    int reports = 0;
    SceneLoader::LoadedCallback count = [this](const std::string& /*scene*/, LoadSceneMode /*mode*/) {
        ++reports;
    };
};

TEST_F(SceneLoaderTest, ALoadTakesEffectAtTheEndOfTheFrameAndReportsOnce) {
    SceneLoader::Instance().Load(GameScene::Main, count);
    EXPECT_TRUE(scene.FindNode("splash"));
    Frames();
    EXPECT_TRUE(scene.FindNode("main") && !scene.FindNode("splash"));
    EXPECT_TRUE(SceneLoader::Instance().IsSplashActive());
    scene.Load("_Scenes/1.Splash");
    Frames();
    EXPECT_EQ(reports, 1);
}

TEST_F(SceneLoaderTest, AnAsynchronousLoadIsReportedWhileStillHeld) {
    const auto operation = SceneLoader::Instance().LoadAsync(GameScene::Main, count, LoadSceneMode::Additive);
    Wait(1);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(scene.FindNode("main"));
    operation->allowSceneActivation = true;
    Frames(2);
    EXPECT_TRUE(scene.FindNode("main") && scene.FindNode("splash"));

    SceneLoader::Instance().Unload(GameScene::Main, [this](const std::string& /*scene*/) { reports += 10; });
    Frames(2);
    EXPECT_EQ(reports, 11);
    EXPECT_FALSE(scene.FindNode("main"));
}

TEST_F(SceneLoaderTest, TheLoadingOverlayFadesOnlyOnceItsBarIsFull) {
    GameUtils::ShowFullScreenLoading();
    GameUtils::HideFullScreenLoading([this] { ++reports; });
    const engine::Node& overlay = *scene.FindNode("loading");
    Wait(1.9);
    EXPECT_EQ(overlay.Get<engine::CanvasGroup>()->Alpha(), 1);
    Wait(2.2);
    EXPECT_FALSE(overlay.IsActive());
    EXPECT_EQ(reports, 1);
}

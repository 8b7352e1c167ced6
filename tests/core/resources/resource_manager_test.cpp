#include "core/resources/resource_manager.h"

#include "core/resources/object_factory.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

using ResourceManagerTest = EngineTest;

TEST_F(ResourceManagerTest, AMissingResourceStaysMissing) {
    ResourceManager& resources = ResourceManager::Instance();
    EXPECT_EQ(resources.LoadPrefab("late"), nullptr);
    DefineLayout("hd/late", "{}");
    DefineLayout("hd/early", R"({"at": [1, 2]})");
    EXPECT_EQ(resources.LoadPrefab("late"), nullptr);

    engine::Node& parent = Build(R"({"at": [10, 0]})");
    EXPECT_EQ(resources.LoadPrefab("early", &parent)->Position(), engine::Vec2(11, 2));
}

TEST_F(ResourceManagerTest, ATypedLoadIsKeptUnderThePathAsGiven) {
    DefineLayout("hd/card", "{}");
    ResourceManager& resources = ResourceManager::Instance();
    EXPECT_NE(resources.LoadResourceAsType<engine::Prefab>("card"), nullptr);
    EXPECT_EQ(resources.LoadResourceUnit<engine::Prefab>("card").mPath, "hd/card");
    EXPECT_EQ(resources.LoadResourceAsType<engine::Picture>("card"), nullptr);
}

TEST_F(ResourceManagerTest, TheObjectFactoryRefusesWrongIdsAndPaths) {
    DefineLayout("hd/card", R"({"name": "card"})");
    auto& factory = Common::ObjectFactory::ObjectFactory::Instance();
    factory.Register(1, "card");
    factory.Register(1, "card");
    factory.Register(2, "none");
    EXPECT_THROW(factory.Register(1, "other"), std::invalid_argument);
    EXPECT_EQ(factory.LoadAsset(1)->Name(), "card");
    EXPECT_THROW(factory.LoadAsset(2), std::invalid_argument);
    EXPECT_THROW(factory.LoadAsset(3), std::invalid_argument);
}

TEST_F(ResourceManagerTest, ABundleServesLayoutsByTheirNameAndOnlyWhileItIsOn) {
    const TempFolder pack;
    pack.Write("card.json", R"({"name": "packed"})");
    DefineLayout("hd/cards/card", R"({"name": "built_in"})");
    ResourceManager& resources = ResourceManager::Instance();
    resources.Bundle = std::make_shared<engine::FolderAssets>(pack.Path());
    for (const bool on : {true, false, true}) {
        resources.IsUseAssetBundle = on;
        EXPECT_EQ(resources.LoadPrefab("cards/card")->Name(), on ? "packed" : "built_in");
    }
    EXPECT_EQ(resources.LoadPrefab("core/floating_message"), nullptr);
}

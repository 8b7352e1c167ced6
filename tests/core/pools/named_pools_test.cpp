#include "core/pools/named/pool_manager.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

using namespace Sorbel;
using engine::Node;
using testing::ElementsAre;
using testing::HasSubstr;

using NamedPoolsTest = EngineTest;

TEST_F(NamedPoolsTest, AListedPoolHandsOutWhatIsSwitchedOff) {
    Build(R"({"PoolManager": {"poolsList": [{"name": "coins", "singlePoolPrefab": "coin", "size": 2,
                                             "autoSizeIncrement": false}]},
              "children": [{"name": "coin"}]})");
    const auto pool = PoolManager::GetPoolByName("coins");
    Node* first = pool->GetPooledObject(engine::Vec2(3, 4));
    EXPECT_EQ(first->Name(), "coin 1");
    EXPECT_EQ(first->Position(), engine::Vec2(3, 4));
    EXPECT_NE(pool->GetPooledObject(), nullptr);
    EXPECT_EQ(pool->GetPooledObject(), nullptr);
    pool->ReturnToPoolEverything();
    EXPECT_EQ(pool->GetPooledObject(), first);

    EXPECT_EQ(PoolManager::AddPool(PoolSettings().SetName("coins")), pool);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"coins\" already exists")));

    const engine::Handle<Node> copy = first;
    PoolManager::DestroyPool(*pool);
    Frames();
    EXPECT_FALSE(copy);
    EXPECT_FALSE(PoolManager::PoolExists("coins"));
}

TEST_F(NamedPoolsTest, SeveralTemplatesAreDrawnByWeight) {
    Node& common = Node::Create("common");
    Node& rare = Node::Create("rare");
    const auto pool = PoolManager::AddPool({"loot", {{common, 70}, {rare, 30}}, 0, true});
    int rares = 0;
    for (int draw = 0; draw < 1000; ++draw)
        rares += pool->GetPooledObject(false)->Name().starts_with("rare e");
    EXPECT_NEAR(rares, 300, 50);
    EXPECT_EQ(PoolManager::SpawnedObjectsAmount(), 2);

    EXPECT_THAT(Pool({"unweighted", {{common}, {rare}}, 1, true}).GetPooledObject()->Name(),
                HasSubstr("common"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("out of weights sum range")));

    PoolSettings settings("even", {{common}, {common, 8, true}, {common}, {common}}, 0, true);
    settings.RecalculateWeights();
    const auto& list = settings.multiPoolPrefabsList;
    EXPECT_THAT((std::array{list[0].weight, list[1].weight, list[2].weight, list[3].weight}),
                ElementsAre(31, 8, 31, 30));
}

TEST_F(NamedPoolsTest, AComponentPoolNeedsItsComponent) {
    PoolGeneric<engine::CanvasGroup> good({"good", Build(R"({"CanvasGroup": {"alpha": 0.5}})"), 1, false});
    EXPECT_EQ(good.GetPooledComponent()->Alpha(), 0.5f);
    PoolGeneric<engine::CanvasGroup> bad({"bad", Node::Create(), 1, false});
    EXPECT_EQ(bad.GetPooledComponent(true), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("on prefab at pool called: bad")));
}

#include "core/pools/factory.h"
#include "core/pools/scene_object_pooling.h"
#include "support/engine_test.h"

using engine::Node;
using Item = ItemWrapper<Node>;

class PoolingTest : public EngineTest {
protected:
    static auto MakePool(int poolId) {
        return Pooling<Item>::GetPooling([poolId] { return std::make_shared<Item>(poolId, Node::Create()); });
    }
    SceneObjectPooling& MakeScenePool() {
        return *Build(R"({"SceneObjectPooling": {"_container": "box", "_template": "model"},
                          "children": [{"name": "box"}, {"name": "model"}]})")
                    .Get<SceneObjectPooling>();
    }
};

TEST_F(PoolingTest, ReusesTheItemThatWaitedLongest) {
    const auto pool = MakePool(-1);
    const auto a = pool->GetFreeObject();
    const auto b = pool->GetFreeObject();
    EXPECT_EQ(a->GetId(), std::numeric_limits<int>::min());
    EXPECT_EQ(b->GetId(), a->GetId() + 1);
    b->GetBackPool();
    pool->GetBack(a);
    EXPECT_EQ(pool->GetFreeObject(), b);
    EXPECT_EQ(pool->GetFreeObject(), a);
}

TEST_F(PoolingTest, AnItemThatIsNotOutCannotBeReturned) {
    int releases = 0;
    Item::SetReleaseFunc(-1, [&](Node& /*node*/) { ++releases; });
    const auto pool = MakePool(-1);
    const auto item = pool->GetFreeObject();
    // A stranger has the same id, as the first item of its own pool.
    pool->GetBack(MakePool(-1)->GetFreeObject());
    EXPECT_EQ(releases, 0);

    pool->GetBackAll();
    pool->GetBack(item);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(pool->GetFreeObject(), item);
    EXPECT_NE(pool->GetFreeObject(), item);
}

TEST_F(PoolingTest, ScenePoolsNeverShareAnIdWithAnotherPoolOfNodes) {
    MakeScenePool();
    MakeScenePool();
    const int ownId = SceneObjectPooling::NextPoolId();
    Item::SetReleaseFunc(ownId, [](Node& node) { node.SetName("released"); });
    SceneObjectPooling& third = MakeScenePool();

    const auto copy = third.Pool().GetFreeObject();
    copy->Obj->SetParent(nullptr);
    copy->GetBackPool();
    EXPECT_EQ(copy->Obj->Parent(), third.GetNode().Find("box"));
    EXPECT_FALSE(copy->Obj->IsActive());

    const auto pool = MakePool(ownId);
    const auto own = pool->GetFreeObject();
    own->GetBackPool();
    EXPECT_EQ(own->Obj->Name(), "released");
    EXPECT_TRUE(own->Obj->IsActive());
}

TEST_F(PoolingTest, TheFactoryBuildsOnlyWhatIsRegistered) {
    struct Shape {
        virtual ~Shape() = default;
        virtual int Area() const = 0;
    };
    struct Square : Shape {
        explicit Square(int length) : side(length) {}
        int Area() const override { return side * side; }
        int side;
    };
    using Shapes = Factory<Shape, int>;
    Shapes::Register<Square>(1);
    EXPECT_EQ(Shapes::Create(1, 3)->Area(), 9);
    EXPECT_THROW(Shapes::Register<Square>(1), std::invalid_argument);
    EXPECT_THROW(Shapes::Register<Shape>(7), std::invalid_argument);
    EXPECT_THAT([] { Shapes::Create(7, 3); },
                testing::ThrowsMessage<std::invalid_argument>("No type registered for this id: 7"));
}

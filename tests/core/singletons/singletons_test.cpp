#include "core/singletons/component_singletons.h"
#include "core/singletons/singleton_script_object.h"
#include "support/core_test.h"

using engine::Handle;
using engine::Node;
using testing::ElementsAre;
using testing::HasSubstr;

namespace Probe {

struct Locked : Kavrin::SingletonMono<Locked> {
    void Init() { ++inits; }
    int inits = 0;
};
struct Auto : SingletonPersistentAutoCreate<Auto> {};
struct OfScene : SingletonMonoAutoCreate<OfScene> {};
struct Placed : SingletonMonoPersistent<Placed> {};
struct Hidden : ComponentSingleton<Hidden> {};
struct Named : ActiveComponentSingleton<Named> {};

struct Missing : Kavrin::SingletonScriptObject<Missing> {
    void Describe(engine::Fields& /*fields*/) {}
};
struct SoundManager : Kavrin::SingletonScriptObject<SoundManager> {
    void Describe(engine::Fields& fields) { fields("sounds", sounds); }
    void Init() { countAtInit = sounds.size(); }
    std::vector<std::map<std::string, std::string>> sounds;
    std::size_t countAtInit = 0;
};

}  // namespace Probe

class SingletonsTest : public EngineTest {
protected:
    void ChangeScene() {
        DefineLayout("_Scenes/empty", "{}");
        engine::Scene::Current().Load("_Scenes/empty");
        Frames();
    }
};

TEST_F(SingletonsTest, AllButTheOneOfTheSceneSurviveAChangeOfScene) {
    Node::Create().Add<Probe::Placed>();
    const std::vector<Handle<engine::Component>> kept{Probe::Locked::Ins(), Probe::Auto::Instance(),
                                                      Probe::Placed::Instance(), Probe::Hidden::Instance(),
                                                      Probe::Named::Instance()};
    const Handle<Probe::OfScene> ofScene = Probe::OfScene::Instance();
    ChangeScene();

    std::vector<std::string> names;
    names.reserve(kept.size());
    for (const auto& component : kept) names.push_back(component ? component->GetNode().Name() : "gone");
    EXPECT_THAT(names, ElementsAre("(singleton) Probe::Locked", "Auto", "", "", "Probe::Named"));
    EXPECT_FALSE(ofScene);
    EXPECT_EQ(Probe::Locked::Ins()->inits, 1);
}

TEST_F(SingletonsTest, APlacedComponentIsAdoptedAndALaterOneTakesItsNodeAway) {
    const auto& log = RecordedGameLog::Provide();
    EXPECT_EQ(Probe::Placed::Instance(), nullptr);
    const auto* automatic = &Node::Create().Add<Probe::Auto>();
    const auto* placed = &Node::Create().Add<Probe::Placed>();
    const auto* hidden = &Node::Create().Add<Probe::Hidden>();
    EXPECT_EQ(&Probe::Auto::Instance(), automatic);
    EXPECT_THAT(log.lines, ElementsAre("Don't have Auto on Scene"));

    const std::vector<Handle<Node>> later{Node::Create().Add<Probe::Auto>().GetNode(),
                                          Node::Create().Add<Probe::Placed>().GetNode(),
                                          Node::Create().Add<Probe::Hidden>().GetNode()};
    Frames();
    for (const auto& node : later) EXPECT_FALSE(node);
    EXPECT_EQ(Probe::Placed::Instance(), placed);
    EXPECT_EQ(&Probe::Hidden::Instance(), hidden);

    Probe::Hidden::ResetSingleton();
    EXPECT_NE(&Probe::Hidden::Instance(), hidden);
}

TEST_F(SingletonsTest, TheLockedOneComplainsOfTwinsAndNeverComesBack) {
    Node::Create().Add<Probe::Locked>();
    Node::Create().Add<Probe::Locked>();
    EXPECT_EQ(Probe::Locked::Ins()->inits, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("never be more than 1 singleton")));

    Probe::Locked::Ins()->GetNode().Destroy();
    Frames();
    EXPECT_EQ(Probe::Locked::Ins(), nullptr);
}

TEST_F(SingletonsTest, AnAssetIsInitialisedAfterEveryLoad) {
    EXPECT_EQ(Probe::Missing::Ins(), nullptr);
    Probe::SoundManager* first = Probe::SoundManager::Ins();
    ASSERT_NE(first, nullptr);
    first->sounds.clear();
    Probe::SoundManager::Reload();
    EXPECT_GT(Probe::SoundManager::Ins()->countAtInit, 0u);
    EXPECT_EQ(Probe::SoundManager::Ins()->countAtInit, first->countAtInit);
    EXPECT_FALSE(Probe::SoundManager::Ins()->sounds.empty());
}

/*
 * Follows components, routines, signals and tweens through creation, frames, pauses and
 * destruction. A test component writes every hook it receives into a global diary, which the tests
 * empty and compare, so both the order and the absence of calls are checked. Destruction and scene
 * changes take effect in the next frame, hence the checks on either side of a frame.
 */
#include "engine/layout/binding.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> lines;
};

// Empties the diary as well, so each check sees just the hooks since the last one.
std::vector<std::string> TakeDiary() {
    return std::exchange(Global<Diary>().lines, {});
}

class Witness : public Component {
    void Note(const std::string& hook) const {
        Global<Diary>().lines.push_back(GetNode().Name() + ' ' + hook);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
};
// Lets layouts name the component as a key.
REGISTER_COMPONENT(Witness);

// Counts after each wait, so starting it adds nothing and the count equals the frames it has lived
// through. The counter is held by reference and must outlive the routine.
Routine CountIE(int& count) {
    for (;; ++count) co_await NextFrame();
}

using LifeCycle = EngineTest;

TEST_F(LifeCycle, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Handle<Node> a =
        Build(R"({"name": "a", "Witness": {}, "children": [{"name": "b", "active": false, "Witness": {}}]})");
    // An inactive node gets no hooks at all, not even create, until it is first switched on.
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "a enable"));
    a->Find("b")->SetActive(true);
    Frames();
    // Each phase runs for both nodes before the next begins, and every start comes before the
    // first update.
    EXPECT_THAT(TakeDiary(), ElementsAre("b create", "b enable", "a start", "b start", "a fixed", "b fixed",
                                         "a update", "b update", "a late", "b late"));

    a->Find("b")->Get<Witness>()->SetEnabled(false);
    a->Destroy();
    // Destroy only marks the node: it still goes through the coming frame and is gone at its end.
    EXPECT_TRUE(a);
    Frames();
    EXPECT_FALSE(a);
    // b was disabled before, so it gets no second disable, only its destroy.
    EXPECT_THAT(TakeDiary(), ElementsAre("b disable", "a fixed", "a update", "a late", "a disable",
                                         "a destroy", "b destroy"));
    EXPECT_THROW((void)a->Name(), EmptyHandleError);
}

TEST_F(LifeCycle, QuittingDeliversFocusLostPauseAndQuit) {
    Build(R"({"name": "a", "Witness": {}})");
    TakeDiary();
    runtime.Quit();
    // Quitting delivers all of this at once, without another frame.
    EXPECT_THAT(TakeDiary(), ElementsAre("a blur", "a pause", "a quit", "a disable", "a destroy"));
}

TEST_F(LifeCycle, ANewSceneReplacesAllThatIsNotKept) {
    DefineLayout("next", R"({"children": [{"name": "new"}]})");
    const Handle<Node> old = Build(R"({"name": "old", "children": [{"name": "kept"}]})");
    // Taken out of its parent's fate: "old" goes with the scene while its child stays.
    old->Find("kept")->KeepAcrossScenes();
    Scene::Current().Load("next");
    // The load waits for the next frame, so the old scene is still whole here.
    EXPECT_TRUE(old);
    Frames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(Scene::Current().FindNode("kept"));
    EXPECT_TRUE(Scene::Current().FindNode("new"));
}

TEST_F(LifeCycle, NothingRunsForAnOwnerThatWasDestroyed) {
    Node& node = Node::Create("owner");
    auto& owner = node.Add<Component>();
    int count = 0;
    Signal<> signal;
    signal.Connect(owner, [&count] { ++count; });
    owner.StartRoutine(CountIE(count));
    tween::Value(owner, 0, 1, 1, [&count](float) { ++count; }).OnKill([&count] { ++count; });
    tween::Delay(owner, 0.5f, [&count] { ++count; });
    const auto guarded = Guarded(owner, [&count] { ++count; });

    node.Destroy();
    Frames();
    // The node lives through this frame, so the count must rise. That proves the work was really
    // running before its silence is tested; the exchange sets it back to zero.
    EXPECT_GT(std::exchange(count, 0), 0);
    // Both are called by hand after the owner's end and must do nothing.
    signal();
    guarded();
    Wait(2);
    EXPECT_EQ(count, 0);
}

TEST_F(LifeCycle, AnOverlayPausesTheGameAndResumesItBeforeReporting) {
    DefineLayout("card", R"({"name": "card", "anchor": "fill", "Button": {}})");
    auto& witness = *Build(R"({"name": "a", "Witness": {}})").Get<Witness>();
    Frames();
    int frames = 0;
    witness.StartRoutine(CountIE(frames));
    Node& card = *runtime.OpenOverlay("card");
    Frames();
    // The diary also holds the earlier hooks, so only its last two lines are compared.
    EXPECT_THAT(std::vector(Global<Diary>().lines.end() - 2, Global<Diary>().lines.end()),
                ElementsAre("a blur", "a pause"));
    TakeDiary();
    Wait(1);
    EXPECT_EQ(frames, 0);
    EXPECT_THAT(TakeDiary(), IsEmpty());

    runtime.CloseOverlay(card, [] { Global<Diary>().lines.emplace_back("closed"); });
    Frames();
    // Focus and pause are undone in reverse order, and the callback comes last, so it finds the
    // game already running again.
    EXPECT_THAT(TakeDiary(), ElementsAre("a resume", "a focus", "closed"));
}

Routine InnerIE(std::string& steps) {
    steps += 'b';
    co_await WaitSeconds(0.5f);
    steps += 'c';
}

// The flag is a reference, so the test can let the routine go on by changing its own variable.
Routine OuterIE(std::string& steps, const bool& go) {
    steps += 'a';
    co_await InnerIE(steps);
    co_await WaitUntil([&go] { return go; });
    steps += 'd';
    throw std::runtime_error("the end");
}

TEST_F(LifeCycle, ARoutineRunsToItsFirstWaitAtOnceAndItsFaultIsOnlyLogged) {
    std::string steps;
    bool go = false;
    const RoutineHandle routine = StartRoutine(runtime, OuterIE(steps, go));
    // Starting runs straight through the inner routine's first step to its wait, before any frame.
    EXPECT_EQ(steps, "ab");
    // Half a second is 30 frames: 29 are not enough, and the next one is.
    Frames(29);
    EXPECT_EQ(steps, "ab");
    Frames(1);
    EXPECT_EQ(steps, "abc");
    go = true;
    Frames();
    EXPECT_EQ(steps, "abcd");
    // The exception ends the routine and goes to the log, not to whoever drives the frames.
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre("the end"));
}

TEST_F(LifeCycle, ARoutineEndsWhenStoppedOrItsNodeIsSwitchedOff) {
    auto& host = Node::Create().Add<Component>();
    int stopped = 0;
    int switchedOff = 0;
    host.StartRoutine(CountIE(stopped)).Stop();
    host.StartRoutine(CountIE(switchedOff));
    Frames(3);
    // Switching the node off ends the routine for good. Switching it on again does not revive it,
    // so the count stays at the 3 frames before.
    host.GetNode().SetActive(false);
    host.GetNode().SetActive(true);
    Frames(3);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(switchedOff, 3);
}

}  // namespace
}  // namespace engine

/*
 * Tests the event bus: which listeners a raised scope reaches, in what order, and what happens
 * when listeners fail, leave or join meanwhile. Listen registers a new node that writes its letter
 * to a shared string, so the string shows both who was called and when. Marked covers the other
 * way in, through a static table of methods that Register connects. A short test of
 * ObserverProvider, which has scopes of its own, closes the file.
 */
#include "core/events/event_dispatch.h"

#include "core/events/observer_provider.h"
#include "support/core_test.h"

using engine::Node;
using Kavrin::Event;
using Kavrin::EventDispatch;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Marked : engine::Object {
    // Each row ties a scope to a method. Register takes them from here, so a method without a row
    // would not be called.
    static std::vector<Kavrin::EventListenAttribute> EventListeners() {
        return {{"Count", "Count", &Marked::Count}, {"Lose", "Lose", &Marked::Lose}};
    }
    void Count(int amount) { total += amount; }
    void Lose() { total = -1; }
    int total = 0;
};

class EventDispatchTest : public EngineTest {
protected:
    // Listens by writing its letter to `heard`.
    Node& Listen(char letter, const Kavrin::Scopes& scopes, const engine::Action& then = {}) {
        // A node of its own for each listener, because the bus keeps one entry per owner in a
        // scope.
        Node& node = Node::Create();
        const auto hear = [this, letter, then] {
            heard += letter;
            if (then) then();
        };
        EventDispatch::AddEvent(node, hear, scopes);
        return node;
    }

    std::string heard;
};

}  // namespace

TEST_F(EventDispatchTest, DeliversScopeByScopeWithOneEntryPerOwner) {
    Node& first = Listen('a', "Two");
    Listen('b', {"One", "Two"});
    Listen('c', {});
    EventDispatch::AddEvent(
        first, [this] { heard += '!'; }, "Two");
    // "One" reaches b, then "Two" reaches a and b, and "Nobody" reaches no one: "bab". The second
    // entry of the first node is ignored, so no "!" is heard. Raising without a scope reaches just
    // c, which was added without one.
    EventDispatch::RaiseEvent({"One", "Two", "Nobody"});
    EventDispatch::RaiseEvent();
    EXPECT_EQ(heard, "babc");
}

TEST_F(EventDispatchTest, AnEventAndItsNameAreOneScope) {
    bool blocked = false;
    EventDispatch::AddEvent(
        Node::Create(), [&](bool value) { blocked = value; }, Event::SetInputBlocker);
    // The listener was added with the enumerator and is reached by its text.
    EventDispatch::RaiseEventWithData(true, "SetInputBlocker");
    EXPECT_TRUE(blocked);
}

TEST_F(EventDispatchTest, RemovalsCountAtOnceAndAdditionsFromTheNextDispatch) {
    // The callback needs nodes that do not exist yet when it is made, so it refers to these
    // pointers. Both are set before the first raise.
    Node* later = nullptr;
    Node* self = nullptr;
    self = &Listen('a', "S", [&] {
        EventDispatch::RemoveEvent(*later);
        EventDispatch::RemoveEvent(*self);
        Listen('n', "S");
    });
    later = &Listen('b', "S");
    Listen('c', "S");
    EventDispatch::RaiseEvent("S");
    // In the first round a removes b and itself, so b is skipped although its turn was still to
    // come, and the new n has to wait. The second round reaches c and n.
    EXPECT_EQ(heard, "ac");
    EventDispatch::RaiseEvent("S");
    EXPECT_EQ(heard, "accn");
}

TEST_F(EventDispatchTest, ADestroyedOwnerIsNotCalled) {
    Listen('a', "Count").Destroy();
    // The temporary object dies at the end of this statement, so the bus is left with an owner
    // that is gone, as with the node above.
    EventDispatch::Register(*std::make_unique<Marked>());
    Listen('b', "Count");
    Frames();
    EventDispatch::RaiseEventWithData(1, "Count");
    EXPECT_EQ(heard, "b");
}

TEST_F(EventDispatchTest, OnlyMarkedMethodsAreGuardedAndTheyHearOnlyTexts) {
    Marked marked;
    EventDispatch::Register(marked);
    Listen('a', "Count");
    EventDispatch::RaiseEventWithData(4, "Count");
    // The text cannot be turned into Count's int. The failure is logged and the total stays 4,
    // while the node's listener still hears both raises.
    EventDispatch::RaiseEventWithData("four", "Count");
    // Raised as an enumerator, this does not reach the marked method, although its row says
    // "Lose"; otherwise the total would be -1.
    EventDispatch::RaiseEvent(Event::Lose);
    EXPECT_EQ(marked.total, 4);
    EXPECT_EQ(heard, "aa");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("@ 'Count()' failed")));

    Listen('t', "Throw", [] { throw std::runtime_error("no"); });
    Listen('u', "Throw");
    // An exception from a listener added with AddEvent goes through to whoever raised the event
    // and ends the round, so u is not called.
    EXPECT_THROW(EventDispatch::RaiseEvent("Throw"), std::runtime_error);
    EXPECT_EQ(heard, "aat");
}

TEST_F(EventDispatchTest, ABusThatIsGoneOnlyComplains) {
    const auto& log = RecordedGameLog::Provide();
    EventDispatch::Ins()->DestroyInstance();
    Frames();
    // Adding, removing and raising without a bus must not throw, and together they leave one line
    // in the log.
    EventDispatch::RemoveEvent(Listen('a', "S"));
    EventDispatch::RaiseEvent("S");
    EXPECT_THAT(log.lines, ElementsAre("Event Dispatch Error null!"));
}

TEST(ObserverProvider, AnObserverWithoutAScopeHearsEverything) {
    struct Counter : Kavrin::IObserver {
        void OnNotify(Kavrin::IObservable& /*data*/, const std::vector<std::string>& /*scopes*/) override {
            ++count;
        }
        int count = 0;
    } all, sound;
    Kavrin::IObservable record;
    Kavrin::ObserverProvider provider;
    provider.Subcribe(all);
    // Naming a scope twice still gives one call per notification.
    provider.Subcribe(sound, {"Sound", "Sound"});
    provider.Notify(record, {"Sound"});
    provider.Notify(record, {"Theme"});
    provider.Unsubcribe(all);
    // A notification without scopes does not reach an observer that asked for one, and the other
    // has left, so neither count changes.
    provider.Notify(record);
    EXPECT_EQ(all.count, 2);
    EXPECT_EQ(sound.count, 1);
}

/*
 * Tests the event centre, where the first listener of an event settles which arguments its later
 * listeners and broadcasts must have. The listeners add to a number or a string, which shows how
 * often they were called.
 */
#include "core/events/event_center.h"

#include "support/engine_test.h"

using EventCenterTest = EngineTest;

TEST_F(EventCenterTest, ListenersAndBroadcastsMustAgreeOnTheirArguments) {
    int total = 0;
    const Callback<int, int> add([&](int a, int b) { total += a * b; });
    const Callback<> plain([] {});
    // A broadcast that nobody listens to does not throw, and it does not settle the arguments
    // either, since a listener with two of them can be added next.
    EventCenter::Broadcast(GameEvent::GameRestart);
    EventCenter::AddListener(GameEvent::GameRestart, add);
    EventCenter::AddListener(GameEvent::GameRestart, add);
    EXPECT_THROW(EventCenter::AddListener(GameEvent::GameRestart, plain), EventCenter::ListenerException);
    EXPECT_THROW(EventCenter::RemoveListener(GameEvent::GameRestart, plain), EventCenter::ListenerException);
    EXPECT_THROW(EventCenter::Broadcast(GameEvent::GameRestart, 1), EventCenter::BroadcastException);

    // The same callback was added twice, and a removal takes away one of the two. The broadcast
    // then adds 2 * 3 once; with both still there the total would be 12.
    EventCenter::RemoveListener(GameEvent::GameRestart, add);
    EventCenter::Broadcast(GameEvent::GameRestart, 2, 3);
    EXPECT_EQ(total, 6);
    EventCenter::RemoveListener(GameEvent::GameRestart, add);
    // Both entries are gone by now, so a third removal is an error and not a silent no-op.
    EXPECT_THAT(
        [&] { EventCenter::RemoveListener(GameEvent::GameRestart, add); },
        testing::ThrowsMessage<EventCenter::ListenerException>(testing::HasSubstr("doesn't know about")));
}

TEST_F(EventCenterTest, CleanupKeepsOnlyPermanentEvents) {
    std::string heard;
    EventCenter::AddListener(GameEvent::GameRestart, Callback<>([&] { heard += 'r'; }));
    EventCenter::AddListener(GameEvent::WatchVideoSuccess, Callback<>([&] { heard += 'v'; }));
    EventCenter::MarkAsPermanent(GameEvent::GameRestart);
    // Drops the listeners of events that were not marked. Broadcasting such an event afterwards is
    // still allowed and reaches nobody.
    EventCenter::Cleanup();
    EventCenter::Broadcast(GameEvent::WatchVideoSuccess);
    EventCenter::Broadcast(GameEvent::GameRestart);
    EXPECT_EQ(heard, "r");
}

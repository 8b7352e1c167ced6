/*
 * Follows a journey's local notifications through the reports they leave: scheduled, cancelled,
 * delivered or expired, with the analytics events that go with them. Each test sets up the clock
 * or language, gives the profile a journey's length and end, and reads the reports back as channel
 * and time. The trace keeps growing, so a test clears it before a part that it wants to count by
 * itself.
 */
#include "data/defines.h"
#include "data/records/user_profile_data.h"
#include "support/services_test.h"

namespace {

using namespace testing;

class Notifications : public ServicesTest {
protected:
    // The brackets in the title must come through as they stand: the body of the welcome
    // notification is expected to hold them.
    static void StartJourney(int days, engine::DateTime end) {
        Kavrin::UserProfileData::Ins().SetPushLocalNotify(days, "Far [x] Shore", end);
    }

    std::vector<std::string> Listed(const std::string& what) {
        std::vector<std::string> list;
        for (const json& entry : Reports("notification", what)) {
            list.push_back(entry["channel"].get<std::string>() + " " + entry["time"].get<std::string>());
        }
        return list;
    }
};

TEST_F(Notifications, AJourneyGetsTheSeriesForItsLengthInThePlayersLanguage) {
    options.locale = "vi_VN";
    LaunchToHome();
    ClearTrace();
    StartJourney(5, {2026, 3, 10, 10});

    EXPECT_THAT(Listed("scheduled"),
                ElementsAre("channel_welcome 2026-03-05T20:00:00", "channel_reminder_1 2026-03-06T19:00:00",
                            "channel_reminder_2 2026-03-07T19:00:00", "channel_ended 2026-03-10T10:00:00"));
    EXPECT_THAT(Reports("notification", "scheduled").at(0)["body"],
                StartsWith("Chào mừng đến Far [x] Shore!"));
    EXPECT_THAT(Events("total_push_notification"), SizeIs(4));

    ClearTrace();
    StartJourney(7, {2026, 3, 12, 10});
    EXPECT_THAT(Listed("scheduled"), Contains("channel_reminder_3 2026-03-11T19:00:00"));
    // The four of the five-day journey are still pending when the seven-day one starts, and a
    // single report cancels them together.
    EXPECT_THAT(Reports("notification", "cancelled"), ElementsAre(json{{"count", 4}}));
}

TEST_F(Notifications, NothingIsScheduledInThePast) {
    SetClock({2026, 3, 5, 21});
    LaunchToHome();
    StartJourney(0, engine::DateTime());
    Wait(5);
    // At 21:00 the welcome's hour, 20:00, has gone by. Each also holds for an empty list, so
    // cancellations may be there or not, but nothing else.
    EXPECT_THAT(TracedNames("notification"), Each("cancelled"));
    EXPECT_THAT(Events("total_push_notification"), IsEmpty());
}

TEST_F(Notifications, OneIsDeliveredWhenDueOrAtTheNextStartAndOnlyOnce) {
    LaunchToHome();
    StartJourney(5, {2026, 3, 10, 10});
    // Ten seconds before the welcome is due: 9 s of waiting end at 19:59:59 with nothing
    // delivered, and 3 s more pass 20:00.
    SetClock({2026, 3, 5, 19, 59, 50});
    Wait(9);
    EXPECT_THAT(Listed("delivered"), IsEmpty());
    Wait(3);
    EXPECT_TRUE(HasText("Your journey has begun"));
    EXPECT_TRUE(Kavrin::Defines::Ins().IsJustPlayFromNotifyEvent);
    EXPECT_THAT(Events("open_notification"), ElementsAre(json{{"name", "sunny_coast"}}));

    Quit();
    ClearTrace();
    SetClock({2026, 3, 8, 9});
    // The reminders of 6 and 7 March both fell due while the game was closed: the older one
    // expires and the latest is delivered. The second start must add nothing to either list.
    for (int start = 0; start < 2; ++start) {
        Restart();
        Wait(3);
    }
    EXPECT_THAT(Listed("expired"), ElementsAre(StartsWith("channel_reminder_1")));
    EXPECT_THAT(Listed("delivered"), ElementsAre(StartsWith("channel_reminder_2")));
    EXPECT_THAT(Events("success_push_notification"), SizeIs(2));
}

TEST_F(Notifications, OneThatArrivesDuringAGameDoesNotCountAsOpened) {
    StartClassic();
    StartJourney(5, {2026, 3, 10, 10});
    SetClock({2026, 3, 5, 20});
    Wait(2);
    EXPECT_THAT(Events("success_push_notification"), SizeIs(1));
    EXPECT_THAT(Events("open_notification"), IsEmpty());
}

}  // namespace

#include "data/records/special_event_profiler.h"
#include "progression/journey/journey_announcements.h"
#include "progression/journey/journey_controller.h"
#include "support/game_test.h"
#include "support/progression_test.h"

// "Event over" and "Journey over" take back a dialog that offers to play what has just ended, and wait for
// any other dialog on show, whoever opened it, and for each other: once it has gone, the end shows, once.

namespace {

using Names = std::vector<std::string>;

class EndDialogsTest;

/// A dialog on show as the end comes, opened from home.
struct OnShow {
    const char* name;
    void (EndDialogsTest::*open)();
    const char* dialog;
    /// The taps that close it, when it holds the end back.
    std::vector<std::string> closing;
};

/// What each end does with it.
struct AtTheEnd {
    OnShow shown;
    bool withdrawn;
    friend void PrintTo(const AtTheEnd& end, std::ostream* out) { *out << end.shown.name; }
};

class EndDialogsTest : public ProgressionTest, public testing::WithParamInterface<AtTheEnd> {
public:
    void OpenSettings() { Click("settings"); }
    void OpenTheLanguagePanel() {
        Click("settings");
        Click("language");
    }
    void OpenTheDailyHelp() {
        OpenTab("tab_daily");
        Click("daily_help");
    }
    void OpenTheDailyHelpsSecondPage() {
        OpenTheDailyHelp();
        Wait(0.6);
        Click("continue");
    }
    void OpenNewGamesChoice() { Click("new_game"); }
    void OfferTheJourneysLevel() {
        OpenTab("tab_journey");
        LeaveALevel();
        Click("play");
    }
    void OfferTheEventsLevel() {
        OpenTab("tab_journey");
        OpenTab("event");
        LeaveALevel();
        Click("play");
    }
    void RemindOfTheJourney() {
        JourneyAnnouncements::ShowDialogRemindUnlockJourney(*JourneyController::Ins());
    }

protected:
    /// Sunny Coast at its third level, which ends a week later, an event that ends in `eventEnd`, and a saved
    /// classic game. The event's announcement is on show.
    void BeginBoth(const char* eventEnd) {
        Configure({{"SpecialEvent",
                    {{"EventID", "lantern_night"},
                     {"StartDate", "01/03/2026 00:00:00"},
                     {"EndDate", eventEnd},
                     {"Enabled", true}}}});
        nlohmann::json profile{{"totalWinDaily", 1}, {"currentJourneyEvent", 0}, {"journeyLevelToPlay", 3}};
        profile.update(GameTest::SavedClassicGame({"1 2 3 4 5 6 7 8 9", "2 3 4 5 6 7 8 9 1"}));
        Begin(profile);
        Answer("UnlockJourney", "close");
        AwaitDialog("UnlockEvent");
    }

    /// Opens what the case puts on show and waits past the end, which then shows at once, or once what the
    /// case put on show has been closed.
    void ThroughTheEnd(const std::function<void()>& letItEnd, const std::string& end) {
        const OnShow& shown = GetParam().shown;
        if (shown.dialog != std::string("UnlockEvent")) Answer("UnlockEvent", "close");
        if (shown.open) (this->*shown.open)();
        AwaitDialog(shown.dialog);
        letItEnd();
        if (GetParam().withdrawn) {
            EXPECT_EQ(Dialogs(), Names{end}) << Situation();
        } else {
            EXPECT_EQ(Dialogs(), Names{shown.dialog}) << Situation();
            for (const std::string& tap : shown.closing) Click(tap);
            Await(std::string(shown.dialog) + " to close", [&] { return !HasDialog(shown.dialog); });
        }
        AwaitDialog(end);
        EXPECT_EQ(Dialogs(), Names{end}) << Situation();
    }

    /// What Play leaves of a level, on a page where Play starts it.
    void LeaveALevel() {
        Click("play");
        Wait(1);
        if (HasDialog("MechanicTutorial")) Answer("MechanicTutorial", "continue");
        AwaitReady();
        Click("home");
        AwaitScreen("PortalScreen");
        Wait(1.5);
    }
};

const OnShow SETTINGS{"Settings", &EndDialogsTest::OpenSettings, "Setting", {"close"}};
const OnShow LANGUAGE_PANEL{"TheLanguagePanel", &EndDialogsTest::OpenTheLanguagePanel, "Setting", {"close"}};
const OnShow DAILY_HELP{
    "TheDailyHelp", &EndDialogsTest::OpenTheDailyHelp, "DailyTutorial", {"continue", "confirm"}};
const OnShow DAILY_HELP_PAGE_2{
    "TheDailyHelpsSecondPage", &EndDialogsTest::OpenTheDailyHelpsSecondPage, "DailyTutorial", {"confirm"}};
const OnShow NEW_GAME{"NewGamesChoice", &EndDialogsTest::OpenNewGamesChoice, "NewGameClassic", {"cancel"}};
const OnShow JOURNEY_LEVEL{
    "TheJourneysSavedLevel", &EndDialogsTest::OfferTheJourneysLevel, "ContinueJourney", {"close"}};
const OnShow EVENT_LEVEL{
    "TheEventsSavedLevel", &EndDialogsTest::OfferTheEventsLevel, "ContinueJourney", {"close"}};
const OnShow JOURNEY_REMINDER{
    "TheJourneysReminder", &EndDialogsTest::RemindOfTheJourney, "UnlockJourney", {"close"}};
const OnShow EVENT_ANNOUNCEMENT{"TheEventsAnnouncement", nullptr, "UnlockEvent", {"close"}};

class AnEventsEnd : public EndDialogsTest {};

TEST_P(AnEventsEnd, WithdrawsItsOffersAndWaitsForAnyOtherDialog) {
    BeginBoth("05/03/2026 10:03:00");
    ThroughTheEnd([this] { Wait(5 * 60); }, "EventCompleted");
    Answer("EventCompleted", "close");
    Wait(3);
    // Nothing offers the ended event any more.
    EXPECT_EQ(Dialogs(), Names{}) << Situation();
    EXPECT_FALSE(Kavrin::SpecialEventProfiler::Ins().IsPlayingSpecialEvent());
}

INSTANTIATE_TEST_SUITE_P(OnShow, AnEventsEnd,
                         testing::Values(AtTheEnd{EVENT_ANNOUNCEMENT, true}, AtTheEnd{EVENT_LEVEL, true},
                                         AtTheEnd{SETTINGS, false}, AtTheEnd{LANGUAGE_PANEL, false},
                                         AtTheEnd{DAILY_HELP, false}, AtTheEnd{DAILY_HELP_PAGE_2, false},
                                         AtTheEnd{NEW_GAME, false}, AtTheEnd{JOURNEY_LEVEL, false},
                                         AtTheEnd{JOURNEY_REMINDER, false}),
                         testing::PrintToStringParamName());

class AJourneysEnd : public EndDialogsTest {};

TEST_P(AJourneysEnd, WithdrawsItsOffersAndWaitsForAnyOtherDialog) {
    BeginBoth("20/03/2026 00:00:00");
    const engine::DateTime end = Profile().currentJourneyEndTime;
    ThroughTheEnd(
        [&] {
            SetClock(end.AddMinutes(-1));
            Wait(3 * 60);
            EXPECT_TRUE(Profile().IsNeedShowJourneyCompleted);
        },
        "JourneyCompleted");
    EXPECT_FALSE(Profile().unlockJourneyShowed);
    Answer("JourneyCompleted", "continue");
    // The next journey's announcement, and no word of the one that ended.
    AwaitDialog("UnlockJourney");
    EXPECT_EQ(Profile().currentJourneyEvent, 1);
    EXPECT_EQ(CountOfEvent("journey_join_popup"), 0);
}

INSTANTIATE_TEST_SUITE_P(OnShow, AJourneysEnd,
                         testing::Values(AtTheEnd{JOURNEY_REMINDER, true}, AtTheEnd{JOURNEY_LEVEL, true},
                                         AtTheEnd{SETTINGS, false}, AtTheEnd{LANGUAGE_PANEL, false},
                                         AtTheEnd{DAILY_HELP, false}, AtTheEnd{DAILY_HELP_PAGE_2, false},
                                         AtTheEnd{NEW_GAME, false}, AtTheEnd{EVENT_LEVEL, false},
                                         AtTheEnd{EVENT_ANNOUNCEMENT, false}),
                         testing::PrintToStringParamName());

// Both end while the player looks at the settings: the event's end first, then the journey's, never together.
TEST_F(EndDialogsTest, TwoEndsComeOneAfterTheOther) {
    BeginBoth("12/03/2026 10:01:00");
    Answer("UnlockEvent", "close");
    SetClock(Profile().currentJourneyEndTime.AddMinutes(-1));
    // Days later, the reminders of both.
    Answer("UnlockEvent", "close");
    Answer("UnlockJourney", "close");
    Click("settings");
    Wait(4 * 60);
    EXPECT_EQ(Dialogs(), Names{"Setting"}) << Situation();
    Click("close");
    AwaitDialog("EventCompleted");
    EXPECT_EQ(Dialogs(), Names{"EventCompleted"}) << Situation();
    Answer("EventCompleted", "close");
    AwaitDialog("JourneyCompleted");
    EXPECT_EQ(Dialogs(), Names{"JourneyCompleted"}) << Situation();
}

// The card of the video that a past day's challenge costs holds the end back too. The game that it gives
// starts, and the end is told once the player is back home.
TEST_F(EndDialogsTest, AnEventsEndWaitsForTheVideoCardOfAPastDay) {
    BeginBoth("05/03/2026 10:03:00");
    Answer("UnlockEvent", "close");
    OpenTab("tab_daily");
    Click("day_2");
    SetClock({2026, 3, 5, 10, 2, 58});
    Click("play");
    AwaitDialog("Loading");
    Wait(3);
    EXPECT_EQ(Dialogs(), Names{"Loading"}) << Situation();
    AwaitReady();
    EXPECT_EQ(Dialogs(), Names{}) << Situation();
    Click("home");
    AwaitDialog("EventCompleted");
    EXPECT_EQ(Dialogs(), Names{"EventCompleted"}) << Situation();
}

// With no journey running, whose timer would tell it, the event's end takes back its announcement too.
TEST_F(EndDialogsTest, AnEventsEndWithdrawsItsAnnouncementWithNoJourneyRunning) {
    Configure({{"SpecialEvent",
                {{"EventID", "lantern_night"},
                 {"StartDate", "01/03/2026 00:00:00"},
                 {"EndDate", "05/03/2026 10:03:00"},
                 {"Enabled", true}}}});
    Begin({{"totalWinDaily", 99},
           {"currentJourneyEvent", 5},
           {"journeyLevelToPlay", 99},
           {"allJourneysCompleted", true}});
    AwaitDialog("UnlockEvent");
    Wait(5 * 60);
    EXPECT_EQ(Dialogs(), Names{"EventCompleted"}) << Situation();
}

// At a start, the event's end that the start tells comes before the announcement of a journey.
TEST_F(EndDialogsTest, AJourneysAnnouncementAtAStartWaitsForAnEventsEnd) {
    BeginBoth("05/03/2026 10:03:00");
    Answer("UnlockEvent", "close");
    Profile().HasNewJourneyEvent = true;
    Quit();
    SetClock({2026, 3, 6, 10});
    LaunchToMain();
    AwaitScreen("PortalScreen");
    Wait(3);
    EXPECT_EQ(Dialogs(), Names{"EventCompleted"}) << Situation();
    Answer("EventCompleted", "close");
    AwaitDialog("UnlockJourney");
    EXPECT_EQ(Dialogs(), Names{"UnlockJourney"}) << Situation();
}

}  // namespace

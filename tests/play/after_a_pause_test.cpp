#include <fmt/format.h>

#include "core/utils/game_utils.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/special_event_profiler.h"
#include "drive/scene_probe.h"
#include "game/scene/game.h"
#include "progression/daily/calendar.h"
#include "progression/daily/calendar_rules.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "support/progression_test.h"

using engine::DateTime;

namespace {

// With a day or more left nothing ticks, so these texts hold only if the screens are set up again.
class AfterAPauseTest : public ProgressionTest {
public:
    /// The device sleeps with the game open and wakes at that time.
    void SleepUntil(engine::DateTime wakes) {
        SetPause(true);
        SetFocus(false);
        SetClock(wakes);
        SetFocus(true);
        SetPause(false);
        Wait(1);
    }

protected:
    static engine::DateTime JourneyEnd() { return Profile().currentJourneyEndTime; }
    /// What the home card says of the journey's time now.
    std::string JourneyCardTime() const {
        const engine::TimeSpan left = JourneyEnd() - Now();
        return fmt::format("{}d {}h left", left.Days(), left.Hours());
    }

    /// What the map says of the journey's time now.
    std::string JourneyMapTime() const { return GameUtils::ConvertToDayHours(JourneyEnd() - Now()); }

    void ExpectTexts(std::initializer_list<std::string> shown,
                     std::initializer_list<std::string> gone) const {
        for (const std::string& text : shown) EXPECT_TRUE(HasText(text)) << text << "\n" << Situation();
        for (const std::string& text : gone) EXPECT_FALSE(HasText(text)) << text << "\n" << Situation();
    }

    /// What a page shows and what on it answers.
    struct Page {
        std::vector<std::string> buttons;
        std::vector<std::string> texts;
        bool operator==(const Page&) const = default;
    };
    static Page OnShow() {
        Page page{AnsweringButtons(), VisibleTexts()};
        std::ranges::sort(page.buttons);
        std::ranges::sort(page.texts);
        return page;
    }
    /// The game closed and started again on the same clock, on the page that those tabs lead to.
    Page FreshStartOn(std::initializer_list<std::string> tabs) {
        Restart();
        AwaitScreen("PortalScreen");
        for (const std::string& tab : tabs) OpenTab(tab);
        return OnShow();
    }
    static std::string Listed(const Page& page) {
        return nlohmann::json{{"buttons", page.buttons}, {"texts", page.texts}}.dump();
    }
};

TEST_F(AfterAPauseTest, TheHomeCardsTellTheDayAndTheTimeLeftOfTheReturn) {
    BeginJourney(0, 1);
    ExpectTexts({"05 Mar 26", "6d 23h left"}, {});
    SleepUntil(JourneyEnd().AddDays(-2).AddMinutes(-30));
    ExpectTexts({"10 Mar 26", "2d 0h left"}, {"05 Mar 26", "6d 23h left"});

    // The card's day and the day that its Play starts are one.
    Click("play");
    AwaitReady();
    ASSERT_NE(Game::Ins().DailyChallengeDataCurrent, nullptr);
    EXPECT_EQ(Game::Ins().DailyChallengeDataCurrent->Date, engine::DateTime(2026, 3, 10));
}

TEST_F(AfterAPauseTest, TheMapTellsTheTimeLeftOfTheReturn) {
    BeginJourney(0, 1);
    OpenTab("tab_journey");
    ExpectTexts({"6 days 23 hours"}, {});
    SleepUntil(JourneyEnd().AddDays(-2).AddMinutes(-30));
    OpenTab("awards");
    OpenTab("map");
    ExpectTexts({"2 days"}, {"6 days 23 hours"});
}

TEST_F(AfterAPauseTest, AJourneyThatRanOutMeanwhileEndsOnTheMap) {
    BeginJourney(0, 3);
    OpenTab("tab_journey");
    SleepUntil(JourneyEnd().AddHours(5));
    AwaitDialog("JourneyCompleted");
    EXPECT_TRUE(Profile().journeyTimeout);
}

TEST_F(AfterAPauseTest, TheEventGateCountsFromTheReturn) {
    SetClock({2026, 2, 20, 12});
    Configure({{"SpecialEvent",
                {{"EventID", "lantern_night"},
                 {"StartDate", "01/03/2026 00:00:00"},
                 {"EndDate", "08/03/2026 00:00:00"},
                 {"Enabled", true}}}});
    Begin({{"totalWinDaily", 99},
           {"currentJourneyEvent", 5},
           {"journeyLevelToPlay", 99},
           {"allJourneysCompleted", true}});
    OpenTab("tab_journey");
    OpenTab("event");
    ExpectTexts({"starts in\n8 days 11 hours"}, {});
    SleepUntil({2026, 2, 27, 1, 30});
    ExpectTexts({"starts in\n1 day 22 hours"}, {"8 days"});
}

TEST_F(AfterAPauseTest, MidnightOnTheHomeScreenSetsItsCardsUpAgain) {
    BeginJourney(0, 1);
    SetClock(Now().Date().AddDays(1).AddSeconds(-5));
    Wait(2);
    ExpectTexts({"05 Mar 26", JourneyCardTime()}, {"6d 23h left"});
    Wait(5);
    ExpectTexts({"06 Mar 26", JourneyCardTime()}, {"05 Mar 26", "6d 23h left"});
}

// The game's own advertisement pauses it as well, while the day that it leads to has been made current.
TEST_F(AfterAPauseTest, AnAdvertisementBeforeAPastDayLeavesThatDayCurrent) {
    Configure({{"TimeWaitToShowInterstitial", 0},
               {"WaitingTimeForFirstInters", 0},
               {"EnableUnexpectedAds", true},
               {"PlayPreDailyWithRV", false}});
    SetSettings({{"ads", "all"}});
    Begin();
    Click("play");
    Click("ad_close");
    AwaitReady();
    Click("home");
    OpenTab("tab_daily");
    Click("day_2");
    Click("play");
    Click("ad_close");
    AwaitReady();
    ASSERT_NE(Game::Ins().DailyChallengeDataCurrent, nullptr);
    EXPECT_EQ(Game::Ins().DailyChallengeDataCurrent->Date, engine::DateTime(2026, 3, 2));
}

// A page that stays on screen: what it shows follows the clock, and after a pause, a return to the
// foreground, a clock set forward or back, and midnight, it shows what a start of the game would.

/// The ways a day changes under the daily tab.
struct DayChange {
    const char* name;
    void (*make)(AfterAPauseTest&);
    friend void PrintTo(const DayChange& change, std::ostream* out) { *out << change.name; }
};

class TheDailyTab : public AfterAPauseTest, public testing::WithParamInterface<DayChange> {};

TEST_P(TheDailyTab, IsSetUpForTheNewDay) {
    Configure({{"PlayPreDailyWithRV", true}, {"ConditionUnlockJourney", 9}});
    Begin();
    OpenTab("tab_daily");
    GetParam().make(*this);
    Wait(1);

    const DateTime today = Now().Date();
    EXPECT_TRUE(HasButton(fmt::format("day_{}", today.Day()))) << Situation();
    EXPECT_FALSE(HasButton(fmt::format("day_{}", today.Day() + 1))) << Situation();
    // What its Play starts: today, for nothing.
    EXPECT_EQ(Calendar::SelectedDate().Date(), today);
    EXPECT_FALSE(CalendarRules::NeedsVideo(Calendar::SelectedDate()));
    const Page shown = OnShow();
    const Page fresh = FreshStartOn({"tab_daily"});
    EXPECT_EQ(shown, fresh) << Listed(shown) << "\n" << Listed(fresh);
}

INSTANTIATE_TEST_SUITE_P(AfterAPause, TheDailyTab,
                         testing::Values(DayChange{"PausedToTheNextDay",
                                                   [](AfterAPauseTest& test) {
                                                       test.SleepUntil({2026, 3, 6, 9});
                                                   }},
                                         DayChange{"PausedIntoTheNextMonth",
                                                   [](AfterAPauseTest& test) {
                                                       test.SleepUntil({2026, 4, 1, 9});
                                                   }},
                                         DayChange{"PausedForFiveDays",
                                                   [](AfterAPauseTest& test) {
                                                       test.SleepUntil({2026, 3, 10, 9});
                                                   }},
                                         DayChange{"PausedWhileTheClockWasSetADayBack",
                                                   [](AfterAPauseTest& test) {
                                                       test.SleepUntil({2026, 3, 4, 10});
                                                   }},
                                         DayChange{"ClockSetToTheNextDay",
                                                   [](AfterAPauseTest& test) {
                                                       test.SetClock({2026, 3, 6, 9});
                                                   }},
                                         DayChange{"AtMidnight",
                                                   [](AfterAPauseTest& test) {
                                                       test.SetClock(DateTime(2026, 3, 6).AddSeconds(-5));
                                                       test.Wait(6);
                                                   }}),
                         [](const testing::TestParamInfo<DayChange>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AfterAPauseTest, TodaysDailyPlaysForNothingAfterAPauseAcrossMidnight) {
    Configure({{"PlayPreDailyWithRV", true}, {"ConditionUnlockJourney", 9}});
    Begin();
    OpenTab("tab_daily");
    SleepUntil({2026, 3, 6, 9});
    Click("play");
    AwaitReady();
    EXPECT_FALSE(HasButton("ad_close"));
    ASSERT_NE(Game::Ins().DailyChallengeDataCurrent, nullptr);
    EXPECT_EQ(Game::Ins().DailyChallengeDataCurrent->Date, DateTime(2026, 3, 6));
}

// The list opens on today's quarter when that has an award, so a clock set back leads to another.
TEST_F(AfterAPauseTest, TheAwardsShowTheQuarterOfTheNewDay) {
    const auto award = [](const char* acquired, int journey) {
        return nlohmann::json{{"acquiredTime", acquired},
                              {"journeyIndex", journey},
                              {"numberOfBadges", 1},
                              {"SpecialEventId", ""}};
    };
    SetClock({2026, 4, 2, 10});
    Begin({{"totalWinDaily", 99},
           {"currentJourneyEvent", 5},
           {"journeyLevelToPlay", 99},
           {"allJourneysCompleted", true},
           {"awardsInfo", {award("2026-02-10T10:00:00", 0), award("2026-04-01T10:00:00", 1)}}});
    OpenTab("tab_journey");
    OpenTab("awards");
    ExpectTexts({"APR - JUN 2026"}, {});
    SleepUntil({2026, 3, 30, 10});
    ExpectTexts({"JAN - MAR 2026"}, {"APR - JUN 2026"});
    const Page shown = OnShow();
    const Page fresh = FreshStartOn({"tab_journey", "awards"});
    EXPECT_EQ(shown, fresh) << Listed(shown) << "\n" << Listed(fresh);
}

TEST_F(AfterAPauseTest, TheTrophiesShowTheNewYear) {
    SetClock(DateTime(2027, 1, 1).AddSeconds(-20));
    Begin();
    OpenTab("tab_daily");
    OpenTab("trophies");
    const auto showsYear = [](const char* year) { return std::ranges::count(VisibleTexts(), year) == 1; };
    EXPECT_TRUE(showsYear("2026")) << Situation();
    Wait(20);
    EXPECT_TRUE(showsYear("2027")) << Situation();
    EXPECT_FALSE(showsYear("2026")) << Situation();
}

/// Away from the game within one day, in either of the two ways.
struct Away {
    const char* name;
    void (*set)(AfterAPauseTest&, bool away);
    /// The page left on screen.
    const char* tab;
    friend void PrintTo(const Away& away, std::ostream* out) { *out << away.name; }
};

class TheTimeLeft : public AfterAPauseTest, public testing::WithParamInterface<Away> {};

// With days left nothing ticks, and a minute of play has not passed: only the return sets them up.
TEST_P(TheTimeLeft, IsThatOfTheReturnWithinADay) {
    BeginJourney(0, 1);
    if (*GetParam().tab) OpenTab(GetParam().tab);
    GetParam().set(*this, true);
    SetClock(Now().AddHours(5));
    GetParam().set(*this, false);
    Wait(0.5);
    ExpectTexts({*GetParam().tab ? JourneyMapTime() : JourneyCardTime()}, {"6 days 23 hours", "6d 23h left"});
}

INSTANTIATE_TEST_SUITE_P(
    AfterAPause, TheTimeLeft,
    testing::Values(
        Away{"PausedOnTheHomeCards", [](AfterAPauseTest& test, bool away) { test.SetPause(away); }, ""},
        Away{"PausedOnTheMap", [](AfterAPauseTest& test, bool away) { test.SetPause(away); }, "tab_journey"},
        Away{"InTheBackgroundOnTheHomeCards", [](AfterAPauseTest& test, bool away) { test.SetFocus(!away); },
             ""},
        Away{"InTheBackgroundOnTheMap", [](AfterAPauseTest& test, bool away) { test.SetFocus(!away); },
             "tab_journey"}),
    [](const testing::TestParamInfo<Away>& info) { return std::string(info.param.name); });

TEST_F(AfterAPauseTest, TheHomeCardCountsItsLastHoursDown) {
    BeginJourney(0, 1);
    SleepUntil(JourneyEnd().AddHours(-1).AddSeconds(-20));
    ExpectTexts({"0d 1h left"}, {});
    Wait(61);
    ExpectTexts({"0d 0h left"}, {"0d 1h left"});
}

/// How a journey runs out while its awards are on show, which keep its timer stopped.
struct RunOut {
    const char* name;
    void (*make)(AfterAPauseTest&);
    friend void PrintTo(const RunOut& runOut, std::ostream* out) { *out << runOut.name; }
};

class AJourneyThatRunsOutOnTheAwards : public AfterAPauseTest, public testing::WithParamInterface<RunOut> {};

TEST_P(AJourneyThatRunsOutOnTheAwards, EndsOnTheMapAndLeadsToTheNext) {
    BeginJourney(0, 3);
    SetClock(JourneyEnd().AddMinutes(-2));
    OpenTab("tab_journey");
    OpenTab("awards");
    GetParam().make(*this);
    OpenTab("map");
    Answer("JourneyCompleted", "close");
    Answer("UnlockJourney", "close");
    ExpectTexts({"Whisper Woods", "Level 1"}, {"Sunny Coast", "Level 3", "0h 0m left"});
}

INSTANTIATE_TEST_SUITE_P(
    AfterAPause, AJourneyThatRunsOutOnTheAwards,
    testing::Values(RunOut{"OnScreen", [](AfterAPauseTest& test) { test.Wait(5 * 60); }},
                    RunOut{"DuringAPause",
                           [](AfterAPauseTest& test) {
                               test.SleepUntil(
                                   Kavrin::UserProfileData::Ins().currentJourneyEndTime.AddMinutes(5));
                           }}),
    [](const testing::TestParamInfo<RunOut>& info) { return std::string(info.param.name); });

class TheEventGate : public AfterAPauseTest {
protected:
    void ConfigureEvent(const std::string& start, const std::string& end) const {
        Configure(
            {{"SpecialEvent",
              {{"EventID", "lantern_night"}, {"StartDate", start}, {"EndDate", end}, {"Enabled", true}}}});
    }
    /// For a player with no journey left, so that nothing but the event has something to say.
    void BeginWithoutJourneys() {
        Begin({{"totalWinDaily", 99},
               {"currentJourneyEvent", 5},
               {"journeyLevelToPlay", 99},
               {"allJourneysCompleted", true}});
    }
    /// On the gate.
    void BeginOnTheGate() {
        BeginWithoutJourneys();
        OpenTab("tab_journey");
        OpenTab("event");
    }
    static std::string StartsIn(DateTime start, DateTime now) {
        return "starts in\n" +
               GameUtils::ConvertToDayHours(start - now, GameUtils::CountPosition::AfterPreposition);
    }
    /// The event has begun where the gate was: announced, its strip on the Event page.
    void ExpectTheEventOpen() {
        Answer("UnlockEvent", "close");
        Wait(1.5);
        EXPECT_EQ(JourneyController::Ins()->topHolderController->GetCurTab(), TabJourney::Event);
        EXPECT_TRUE(HasButton("event")) << Situation();
        EXPECT_TRUE(HasText("Level 1")) << Situation();
        EXPECT_FALSE(HasText("starts in")) << Situation();
        const Page shown = OnShow();
        const Page fresh = FreshStartOn({"tab_journey", "event"});
        EXPECT_EQ(shown, fresh) << Listed(shown) << "\n" << Listed(fresh);
    }
};

// The awards page held the time-out back, and the gate's page sets nothing of the journey up.
TEST_F(TheEventGate, AJourneyThatRanOutOnTheAwardsEndsOnTheEventPage) {
    ConfigureEvent("20/03/2026 00:00:00", "30/03/2026 00:00:00");
    BeginJourney(0, 3);
    SetClock(JourneyEnd().AddMinutes(-2));
    OpenTab("tab_journey");
    OpenTab("awards");
    Wait(5 * 60);
    EXPECT_FALSE(HasDialog("JourneyCompleted")) << Situation();
    OpenTab("event");
    EXPECT_TRUE(HasDialog("JourneyCompleted")) << Situation();
}

TEST_F(TheEventGate, CountsDownWhileOnScreen) {
    ConfigureEvent("06/03/2026 00:00:00", "20/03/2026 00:00:00");
    BeginOnTheGate();
    const DateTime start(2026, 3, 6);
    ExpectTexts({StartsIn(start, Now())}, {});
    Wait(61);
    ExpectTexts({StartsIn(start, Now())}, {"13 hours 59 minutes"});
}

TEST_F(TheEventGate, OpensWhenItsTimeHasPassedOnScreen) {
    ConfigureEvent("05/03/2026 10:02:00", "20/03/2026 00:00:00");
    BeginOnTheGate();
    ExpectTexts({"starts in\n1 minute"}, {});
    Wait(3 * 60);
    ExpectTheEventOpen();
}

TEST_F(TheEventGate, OpensAtMidnight) {
    ConfigureEvent("06/03/2026 00:00:00", "20/03/2026 00:00:00");
    BeginOnTheGate();
    SetClock(DateTime(2026, 3, 6).AddSeconds(-10));
    Wait(12);
    ExpectTheEventOpen();
}

TEST_F(TheEventGate, OpensAfterAPauseAcrossItsStart) {
    ConfigureEvent("06/03/2026 00:00:00", "20/03/2026 00:00:00");
    BeginOnTheGate();
    SleepUntil({2026, 3, 6, 10, 2});
    ExpectTheEventOpen();
}

// Nothing runs a frame between the clock set and a look at what answers.
TEST_F(TheEventGate, OpensAsSoonAsTheClockIsSetPastItsStart) {
    ConfigureEvent("05/03/2026 12:00:00", "20/03/2026 00:00:00");
    BeginOnTheGate();
    SetClock({2026, 3, 5, 12, 1});
    EXPECT_TRUE(HasDialog("UnlockEvent")) << Situation();
    ExpectTheEventOpen();
}

TEST_F(TheEventGate, ItsAnnouncementWaitsForAnOpenDialog) {
    ConfigureEvent("05/03/2026 10:02:00", "20/03/2026 00:00:00");
    BeginWithoutJourneys();
    Click("settings");
    AwaitDialog("Setting");
    Wait(3 * 60);
    EXPECT_FALSE(HasDialog("UnlockEvent")) << Situation();
    Answer("Setting", "close");
    Wait(1);
    EXPECT_TRUE(HasDialog("UnlockEvent")) << Situation();
}

// A clock set back, as by hand or by the end of summer time, is no end: the player finds the gate that a
// first start of the game would show, and once the start has come again, the event where it was left.
TEST_F(TheEventGate, AClockSetBackBeforeTheStartKeepsTheEventForIt) {
    ConfigureEvent("05/03/2026 09:30:00", "20/03/2026 00:00:00");
    BeginWithoutJourneys();
    Answer("UnlockEvent", "play");
    WinAndReturn();
    OpenTab("tab_journey");
    OpenTab("event");
    ExpectTexts({"Level 2"}, {});

    const DateTime start(2026, 3, 5, 9, 30);
    SetClock(start.AddHours(-1).AddSeconds(-30));
    Wait(65);
    EXPECT_TRUE(Dialogs().empty()) << Situation();
    EXPECT_TRUE(HasButton("event")) << Situation();
    EXPECT_FALSE(HasButton("play")) << Situation();
    ExpectTexts({StartsIn(start, Now())}, {"Level 2"});

    SetClock(start.AddSeconds(-10));
    Wait(75);
    EXPECT_TRUE(Dialogs().empty()) << Situation();
    ExpectTexts({"Level 2"}, {"starts in"});
    EXPECT_TRUE(HasButton("play")) << Situation();
    const auto& record = Kavrin::SpecialEventProfiler::Ins();
    EXPECT_EQ(record.CurEventPlaying, "lantern_night");
    EXPECT_EQ(record.CurLevelPlaying, 1);
}

// The game's own advertisement holds the refresh back, and its close sets nothing up: the Journey tab
// finds the gate itself on the way back in.
TEST_F(TheEventGate, AClockSetBackDuringAnAdvertisementShowsTheGateOnTheWayBackIn) {
    Configure({{"SpecialEvent",
                {{"EventID", "lantern_night"},
                 {"StartDate", "05/03/2026 09:30:00"},
                 {"EndDate", "20/03/2026 00:00:00"},
                 {"Enabled", true}}},
               {"SplashAdsEnabled", true},
               {"TimeWaitToShowInterstitial", 0},
               {"WaitingTimeForFirstInters", 0}});
    SetSettings({{"ads", "all"}});
    BeginWithoutJourneys();
    Answer("UnlockEvent", "play");
    ExpectTexts({"Level 1"}, {"starts in"});

    SetPause(true);
    SetPause(false);
    Await("the advertisement of the return", [] { return HasButton("ad_close"); });
    const DateTime start(2026, 3, 5, 9, 30);
    SetClock(start.AddHours(-1).AddSeconds(-30));
    Click("ad_close");
    Wait(1);
    OpenTab("tab_home");
    OpenTab("tab_journey");
    EXPECT_TRUE(HasButton("event")) << Situation();
    EXPECT_FALSE(HasButton("play")) << Situation();
    ExpectTexts({StartsIn(start, Now())}, {"Level 1"});
}

// Nothing else ticks for an event: the refresh notices the change in kind.
TEST_F(TheEventGate, EndsWhileOnScreen) {
    ConfigureEvent("05/03/2026 09:30:00", "05/03/2026 10:01:00");
    BeginWithoutJourneys();
    Answer("UnlockEvent", "play");
    Wait(90);
    EXPECT_TRUE(HasDialog("EventCompleted")) << Situation();
}

/// Whether the player left a level of the event for Home.
class AnEventThatHasEnded : public TheEventGate, public testing::WithParamInterface<bool> {};

// Between the end and the next look at the clock, the strip still offers its level.
TEST_P(AnEventThatHasEnded, StartsNoLevelAndOffersNoSavedOne) {
    ConfigureEvent("05/03/2026 09:30:00", "05/03/2026 10:00:40");
    BeginWithoutJourneys();
    Answer("UnlockEvent", "play");
    if (GetParam()) {
        Click("play");
        AwaitReady();
        Click("home");
        AwaitScreen("PortalScreen");
    }
    Wait(1);
    SetClock({2026, 3, 5, 10, 0, 38});
    Wait(3);
    Click("play");
    AwaitDialog("EventCompleted");
    EXPECT_FALSE(HasDialog("ContinueJourney")) << Situation();
    EXPECT_EQ(ScreenName(), "PortalScreen");
}

INSTANTIATE_TEST_SUITE_P(AfterAPause, AnEventThatHasEnded, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithASavedLevel" : "WithNone";
                         });

/// What holds the event page back while another event's end is on show.
struct Ending {
    const char* name;
    /// The answer to the dialog of the event that is over.
    const char* button;
    friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }
};

class AnEventThatOpensDuringAnotherOnesEnd : public TheEventGate,
                                             public testing::WithParamInterface<Ending> {};

// The dialog of the ended event, and then the awards page it leads to, own the event page for a while.
TEST_P(AnEventThatOpensDuringAnotherOnesEnd, IsAnnouncedOnceThatIsDone) {
    SeedRecord("SpecialEventProfiler", {{"CurEventPlaying", "harvest_fair"},
                                        {"CurLevelPlaying", 1},
                                        {"NumLevel", 12},
                                        {"IsNewGame", true},
                                        {"ListBadgeUnlocked",
                                         {{{"EventID", "harvest_fair"},
                                           {"NumBadgeUnlocked", 0},
                                           {"BadgeUnlockedAtJourneyCollection", -1}}}}});
    ConfigureEvent("05/03/2026 10:01:00", "20/03/2026 00:00:00");
    BeginWithoutJourneys();
    AwaitDialog("EventCompleted");
    Await(
        "the start to pass", [this] { return Now() > DateTime(2026, 3, 5, 10, 2, 5); }, 3 * 60);
    EXPECT_FALSE(HasDialog("UnlockEvent")) << Situation();
    Answer("EventCompleted", GetParam().button);
    Wait(4);
    EXPECT_TRUE(HasDialog("UnlockEvent")) << Situation();
}

INSTANTIATE_TEST_SUITE_P(AfterAPause, AnEventThatOpensDuringAnotherOnesEnd,
                         testing::Values(Ending{"ItsDialog", "close"}, Ending{"ItsAwards", "continue"}),
                         [](const testing::TestParamInfo<Ending>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

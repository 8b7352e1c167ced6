#include <fmt/format.h>

#include "data/records/daily_challenge_save.h"
#include "game/scene/game.h"
#include "support/progression_test.h"

namespace {

// With a day or more left nothing ticks, so these texts hold only if the screens are set up again.
class AfterAPauseTest : public ProgressionTest {
protected:
    /// The device sleeps with the game open and wakes at that time.
    void SleepUntil(engine::DateTime wakes) {
        SetPause(true);
        SetFocus(false);
        SetClock(wakes);
        SetFocus(true);
        SetPause(false);
        Wait(1);
    }

    static engine::DateTime JourneyEnd() { return Profile().currentJourneyEndTime; }
    /// What the home card says of the journey's time now.
    std::string JourneyCardTime() const {
        const engine::TimeSpan left = JourneyEnd() - Now();
        return fmt::format("{}d {}h left", left.Days(), left.Hours());
    }

    void ExpectTexts(std::initializer_list<std::string> shown,
                     std::initializer_list<std::string> gone) const {
        for (const std::string& text : shown) EXPECT_TRUE(HasText(text)) << text << "\n" << Situation();
        for (const std::string& text : gone) EXPECT_FALSE(HasText(text)) << text << "\n" << Situation();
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
    ExpectTexts({"05 Mar 26", "6d 23h left"}, {});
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

}  // namespace

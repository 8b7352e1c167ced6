/*
 * Plays daily challenges through the calendar and checks that the right day is credited and that
 * the calendar, the trophies and the journeys follow. A test sets remote values and the clock
 * first, opens the calendar, then plays or wins days. Many restart in between, so that what they
 * check has been through the store. Unless a test sets the clock, today is 5 March 2026, which the
 * day buttons and expected dates rely on.
 */
#include "data/records/daily_challenge_save.h"
#include "engine/draw/image.h"
#include "engine/scene/node.h"
#include "game/flow/global_info.h"
#include "progression/daily/calendar.h"
#include "support/progression_test.h"

using engine::DateTime;

namespace {

class DailyChallengeTest : public ProgressionTest {
protected:
    static bool IsWon(DateTime date) {
        // A day without a record gives null and counts as not won, the same as one begun but not
        // finished.
        const DailyChallengeData* day = DailyChallengeSave::Ins().GetChallengeData(date);
        return day && day->IsCompleted;
    }

    void OpenCalendar() {
        Begin();
        OpenTab("tab_daily");
    }

    /// Starts the selected day, scores a pair and goes home.
    void PlayALittle() {
        Click("play");
        // Replaces the dealt board, so the two cells tapped next are known to be the pair of 5s.
        // Cells are given column first.
        SetBoard({"5 5 1 9 2 8"});
        TapPair({0, 0}, {1, 0});
        AwaitReady();
        Click("home");
        AwaitScreen("PortalScreen");
        Wait(1);
    }

    void Sweep(float pixelsToTheRight) {
        // A positive distance drags to the right and pages back a month, a negative one pages
        // forward.
        Press({600, 1650});
        Move({600 + pixelsToTheRight / 2, 1650});
        Move({600 + pixelsToTheRight, 1650});
        Release();
    }
};

TEST_F(DailyChallengeTest, AWinUnlocksJourneys) {
    Begin();
    OpenTab("tab_journey");
    EXPECT_TRUE(HasText("Win 1 more daily challenge to"));
    EXPECT_FALSE(HasButton("play"));

    OpenTab("tab_daily");
    PlayALittle();
    const int score = GlobalInfo::Info().ScoreModeCurrentScore;
    Restart();
    Click("play");
    Answer("ConfirmDaily", "continue");
    // Without this the next check would also pass if the pair had scored nothing and both scores
    // were 0.
    EXPECT_GT(score, 0);
    EXPECT_EQ(Look().score, score);
    WinLevel();
    Click("continue");

    Answer("UnlockJourney", "play");
    EXPECT_TRUE(IsWon(Now()));
    Restart();
    OpenTab("tab_journey");
    EXPECT_TRUE(HasButton("play"));
    EXPECT_TRUE(HasText("Level 1"));
}

TEST_F(DailyChallengeTest, APastDayTakesAVideoOnceAndIsCreditedAfterARestart) {
    // One win unlocks journeys in the test above. At 9 the win here does not, so no announcement
    // comes up over the calendar.
    Configure({{"PlayPreDailyWithRV", true}, {"ConditionUnlockJourney", 9}});
    OpenCalendar();
    EXPECT_FALSE(HasButton("day_6"));
    Click("day_2");
    Click("play");
    Click("ad_close");
    AwaitReady();
    Click("home");
    Restart();

    // The day now has a saved game, so Play offers to continue it and no second video has to be
    // closed.
    Click("day_2");
    Click("play");
    Answer("ConfirmDaily", "continue");
    WinLevel();
    Click("continue");
    Wait(1);
    EXPECT_TRUE(IsWon({2026, 3, 2}));
    EXPECT_FALSE(IsWon(Now()));
    EXPECT_TRUE(HasText("1/31"));
    EXPECT_EQ(CountOfEvent("dailychallenge_play_previous_day"), 1);
}

TEST_F(DailyChallengeTest, ACancelledOfferLeavesTheHomeCardWithToday) {
    Configure({{"PlayPreDailyWithRV", false}});
    OpenCalendar();
    Click("day_2");
    PlayALittle();
    // Coming home puts the selection back on today, so this call plays today's challenge and not
    // day 2 again. Both days then have a game in progress.
    PlayALittle();
    Click("day_2");
    Click("play");
    Answer("ConfirmDaily", "close");

    OpenTab("tab_home");
    // Play was last tapped for day 2, but that offer was closed. The card must still continue
    // today's game, and the win must go to today.
    Click("continue_daily");
    WinLevel();
    EXPECT_TRUE(IsWon(Now()));
    EXPECT_FALSE(IsWon({2026, 3, 2}));
}

TEST_F(DailyChallengeTest, TheTargetOnShowDecidesAndARestartTakesTheNextForcedOne) {
    // Every day has a designed level, whose own target gives way to those of the first games.
    Configure({{"PerLevelManualDaily", 100}});
    OpenCalendar();
    // Each new game takes the next entry: the first Play gets 123, and `new_game` gets 234.
    Profile().dailyTargetScoresForceDefault = {123, 234};
    Click("play");
    AwaitReady();
    EXPECT_TRUE(HasText("123")) << Situation();
    Click("home");
    Click("play");
    Answer("ConfirmDaily", "new_game");
    AwaitReady();
    EXPECT_TRUE(HasText("234")) << Situation();

    WinLevel();
    const DailyChallengeData& day = *DailyChallengeSave::Ins().GetChallengeData(Now());
    EXPECT_TRUE(day.IsCompleted);
    // The record keeps the target of the game that was won, not the first one shown that day.
    EXPECT_EQ(day.ScoreTarget, 234);
    EXPECT_EQ(day.ScoreAchieved, 0);
}

TEST_F(DailyChallengeTest, TheLastDayOfALeapFebruaryLightsItsTrophy) {
    Configure({{"ConditionUnlockJourney", 99}});
    SetClock({2028, 2, 29, 12});
    Begin();
    // Writes 28 of the 29 days straight into the save, creating their records. The restart then
    // makes the calendar count them from the store.
    for (int day = 1; day <= 28; ++day) {
        DailyChallengeSave::Ins().GetOrCreateChallengeData({2028, 2, day}).IsCompleted = true;
    }
    Restart();
    OpenTab("tab_daily");
    EXPECT_TRUE(HasText("28/29"));
    const auto showsPicture = [](const std::string& name) {
        // The calendar is looked up on every call because the lambda is used on both sides of a
        // restart.
        const auto images = Calendar::Ins()->GetNode().GetAllInChildren<engine::Image>();
        return std::ranges::any_of(images,
                                   [&](const auto* image) { return image->GetPicture().Name() == name; });
    };
    EXPECT_FALSE(showsPicture("trophies/a/02_on"));

    WinAndReturn();
    EXPECT_EQ(CountOfEvent("dailychallenge_complete"), 1);
    // Play is withheld while the celebration runs, so its return marks the end.
    EXPECT_FALSE(HasButton("play"));
    Await("the celebration to end", [] { return HasButton("play"); });
    Restart();
    EXPECT_TRUE(HasText("29/29"));
    EXPECT_TRUE(showsPicture("trophies/a/02_on"));
    EXPECT_FALSE(showsPicture("trophies/a/02_off"));
}

TEST_F(DailyChallengeTest, PagesAcrossAYearsEndAndStopsAtBothEnds) {
    SetClock({2024, 12, 31, 23});
    OpenCalendar();
    EXPECT_FALSE(HasButton("next_month"));
    ComeBackAfterDays(1);
    OpenTab("tab_daily");
    EXPECT_TRUE(HasText("JANUARY 2025"));
    // January is the current month, so a sweep forward changes nothing. Going back, 110 is too
    // short to turn the page and 130 is enough.
    Sweep(-300);
    Sweep(110);
    EXPECT_TRUE(HasText("JANUARY 2025"));
    Sweep(130);
    EXPECT_EQ(Calendar::SelectedDate(), DateTime(2024, 12, 31));

    // Eleven taps lead from December to January 2024, the first month on offer. There the button
    // is gone and a sweep has no effect.
    for (int month = 11; month >= 1; --month) Click("previous_month");
    EXPECT_FALSE(HasButton("previous_month"));
    Sweep(300);
    EXPECT_TRUE(HasText("JANUARY 2024"));
}

TEST_F(DailyChallengeTest, TurningTheYearsQuicklyLeavesOneYearOnShow) {
    OpenCalendar();
    Click("trophies");
    Wait(1);
    // From 2026 the taps lead to 2025, 2026, 2025 and 2024, with no wait between them, so a turn
    // may begin before the last has settled.
    for (const char* arrow : {"previous_year", "next_year", "previous_year", "previous_year"}) Click(arrow);
    Wait(1);
    EXPECT_TRUE(HasText("2024"));
    // Only a leap year has a February of 29 days, so 0/29 belongs to 2024. A 0/28 would mean that
    // 2025 or 2026 was still on show.
    EXPECT_TRUE(HasText("0/29"));
    EXPECT_FALSE(HasText("0/28"));
    EXPECT_FALSE(HasButton("previous_year"));

    OpenTab("challenges");
    OpenTab("trophies");
    EXPECT_TRUE(HasText("0/29"));
}

TEST_F(DailyChallengeTest, TheIntroductionHasTwoPagesAndShowsOnce) {
    OpenCalendar();
    Click("daily_help");
    Click("continue");
    Answer("DailyTutorial", "confirm");
    EXPECT_FALSE(HasButton("daily_help"));
    EXPECT_TRUE(HasButton("play"));
}

}  // namespace

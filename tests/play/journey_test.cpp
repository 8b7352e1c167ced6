/*
 * Drives whole journeys through the running game: a test puts the player at a journey and level,
 * wins, waits, restarts or kills, answers the dialogs that follow, and then checks both the screen
 * and the stored progress. Journeys are numbered from 0 and levels from 1, so a finished journey 0
 * leads to journey 1 at level 1. The tests share the game's singletons: the profile holds the
 * progress, and the journey content supplies titles, levels and badge positions. Dialogs have to
 * be answered in the order the game brings them, since later steps rely on the page they leave
 * open.
 */
#include "data/content/journey.h"

#include "game/flow/game_manager.h"
#include "game/flow/global_info.h"
#include "progression/common/home_access.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "screens/tabs/tab_defines.h"
#include "support/progression_test.h"

namespace {

// The first test wins exactly this many levels and then expects the award, so it has to match the
// first journey's content.
constexpr int LEVELS_OF_THE_FIRST = 12;
// An index from 0, so 5 is the sixth journey. It must stay the highest in the content, because
// tests expect "No more journeys" once it is over.
constexpr int LAST_JOURNEY = 5;

class JourneyTest : public ProgressionTest {
protected:
    // Static, so that the waits' lambdas can call it without capturing the test.
    static std::string TitleOf(int journey) {
        return Journey::Ins().GetJourneyLevelData(journey)->GetTitle(false);
    }

    /// On the map, before the last level of that journey.
    void BeginAtLastLevel(int journey) {
        BeginJourney(journey, 1);
        // Levels count from 1, so the level count is itself the last level's number. It is asked
        // for after BeginJourney, as LevelCount takes no journey of its own.
        Profile().journeyLevelToPlay = Journey::Ins().LevelCount();
        Restart();
        OpenTab("tab_journey");
    }

    void CollectBadge() { Answer("CollectBadge", "confirm"); }

    void ExpectNoJourneyLeft() {
        // The second pass repeats the checks after a restart, which shows that the end of all
        // journeys is stored and not just held in memory. The helper leaves the game freshly
        // restarted.
        for (int start = 0; start < 2; ++start) {
            EXPECT_TRUE(Profile().allJourneysCompleted);
            // Leaving for another tab first makes the journey tab open anew, rather than checking
            // a page that was already on show.
            OpenTab("tab_score");
            OpenTab("tab_journey");
            Click("map");
            Wait(1);
            EXPECT_TRUE(HasText("No more journeys")) << Situation();
            EXPECT_FALSE(HasButton("play"));
            Restart();
        }
    }
};

TEST_F(JourneyTest, IsPlayedToItsLastBadgeAndTheNextIsAnnounced) {
    BeginJourney(0, 1);
    OpenTab("tab_journey");
    int badges = 0;
    for (int level = 1; level <= LEVELS_OF_THE_FIRST; ++level) {
        SCOPED_TRACE(level);
        // A restart halfway: the running badge count below goes on from before it, so a badge lost
        // or doubled by the restart fails the next comparison.
        if (level == 6) Restart();
        Await("the level", [&] { return HasButton("play") && HasText("Level " + std::to_string(level)); });
        WinAndReturn();
        if (!Journey::Ins().GetLevel(level)->hasBadge) continue;
        CollectBadge();
        EXPECT_EQ(BadgeCount(), ++badges);
    }

    Await("the award", [] { return HasText("JAN - MAR 2026"); });
    // The home tab is hidden from the award until the next journey's map is reached, where it is
    // checked to be back.
    EXPECT_FALSE(HasButton("tab_home"));
    Await("the announcement", [] { return HasText("New journey") && HasText(TitleOf(1)); });
    Answer("UnlockJourney", "play");
    Await("the next journey's map", [] { return HasButton("play") && HasText("Level 1"); });
    EXPECT_TRUE(HasButton("tab_home"));
    EXPECT_EQ(Profile().NumberOfJourneysCompleted, 1);
    EXPECT_EQ(CountOfEvent("journey_complete"), 1);
}

TEST_F(JourneyTest, RunsOutOfTimeWhileItsMapIsOpen) {
    BeginJourney(0, 3);
    const engine::DateTime end = Profile().currentJourneyEndTime;
    // A day has 86400 seconds, so this comes back 90 seconds before the end. The 60 second wait
    // below leaves at most 30 for the dialog to appear in.
    ComeBackAfterDays((end - Now()).TotalDays() - 90.0 / 86400);
    Answer("UnlockJourney", "play");
    // Coming back and pressing Play on the reminder must not extend the journey.
    EXPECT_EQ(Profile().currentJourneyEndTime, end);
    Wait(60);
    AwaitDialog("JourneyCompleted");
    EXPECT_GE(Now(), end);

    // Restarted before the dialog is answered: the time-out has to be remembered, and the move to
    // journey 1 still has to happen on Continue.
    Restart();
    Answer("JourneyCompleted", "continue");
    AwaitDialog("UnlockJourney");
    EXPECT_EQ(Profile().currentJourneyEvent, 1);
    EXPECT_EQ(Profile().journeyLevelToPlay, 1);
    // Running out of time moves the player on but does not count as a completed journey.
    EXPECT_EQ(Profile().NumberOfJourneysCompleted, 0);
}

TEST_F(JourneyTest, ItsEndWithdrawsTheOfferOfItsSavedGame) {
    BeginJourney(0, 3);
    OpenTab("tab_journey");
    Click("play");
    AwaitReady();
    // Twenty seconds are enough to go home and bring up the offer to continue, and the time then
    // runs out behind that dialog. The offer has to give way, as its saved game belongs to an
    // ended journey.
    SetClock(Profile().currentJourneyEndTime.AddSeconds(-20));
    Click("home");
    Click("play");
    AwaitDialog("ContinueJourney");
    Answer("JourneyCompleted", "continue");
    EXPECT_FALSE(HasDialog("ContinueJourney"));
}

TEST_F(JourneyTest, ALevelWonAfterTheTimeEndsTheJourney) {
    BeginJourney(0, 1);
    OpenTab("tab_journey");
    Click("play");
    AwaitReady();
    // The end passes while the level is being played. The level can still be won, but what follows
    // is the end of the journey, not its next level.
    SetClock(Profile().currentJourneyEndTime.AddHours(1));
    WinLevel();
    Click("continue");
    Answer("JourneyCompleted", "close");
    Answer("UnlockJourney", "play");
    EXPECT_EQ(Profile().currentJourneyEvent, 1);
    Click("play");
    AwaitReady();
}

TEST_F(JourneyTest, ARepeatedMoveChangesNothing) {
    BeginJourney(0, 5);
    JourneyController::Ins()->MoveToNextJourney();
    // Serves as a marker: a new journey starts at level 1, so a second move would show in the
    // level as well as in the journey.
    Profile().journeyLevelToPlay = 2;
    // Repeats 0 and 59 seconds after the first move are ignored. The call at about 60.1 seconds
    // works, although an ignored one came just 1.1 seconds earlier, so ignored calls do not
    // restart the minute.
    for (const double pause : {0.0, 59.0}) {
        Wait(pause);
        JourneyController::Ins()->MoveToNextJourney();
        EXPECT_EQ(Profile().currentJourneyEvent, 1);
        EXPECT_EQ(Profile().journeyLevelToPlay, 2);
    }
    Wait(1.1);
    JourneyController::Ins()->MoveToNextJourney();
    EXPECT_EQ(Profile().currentJourneyEvent, 2);
}

TEST_F(JourneyTest, AfterTheLastIsWonTheMapSaysSo) {
    BeginAtLastLevel(LAST_JOURNEY);
    WinAndReturn();
    CollectBadge();
    Await("the end", [] { return Profile().allJourneysCompleted; });
    ExpectNoJourneyLeft();
}

TEST_F(JourneyTest, AQuitAtTheVeryLastWinIsToldThatTheJourneyIsOver) {
    BeginAtLastLevel(LAST_JOURNEY);
    // Closed at once after the win, before the badge can be collected. The next start then brings
    // "JourneyCompleted" in place of the badge dialog, and the journey still counts as completed.
    WinAndRestartAfter(0, false);
    Answer("JourneyCompleted", "continue");
    EXPECT_EQ(Profile().NumberOfJourneysCompleted, 1);
    ExpectNoJourneyLeft();
}

TEST_F(JourneyTest, OneThatEndsWithoutABadgeIsCompletedToo) {
    BeginAtLastLevel(0);
    // Without a badge there is no CollectBadge dialog to confirm, so the completion has to be
    // counted and the next journey announced without that step.
    Journey::Ins().journeyLevelData.front().levelDatas.back().hasBadge = false;
    WinAndReturn();
    Answer("UnlockJourney", "play");
    EXPECT_EQ(Profile().currentJourneyEvent, 1);
    EXPECT_EQ(Profile().NumberOfJourneysCompleted, 1);
    Await("the next journey's map", [] { return HasButton("play") && HasButton("tab_home"); });
}

TEST_F(JourneyTest, TheLastDoesNotStartAgainAfterItsTimeRanOut) {
    BeginJourney(LAST_JOURNEY, 3);
    ComeBackAfterDays(90);
    AwaitDialog("JourneyCompleted");
    Restart();
    Answer("JourneyCompleted", "close");
    ExpectNoJourneyLeft();
}

TEST_F(JourneyTest, AJourneyThatArrivesAfterTheLastIsAnnounced) {
    // A player who had finished everything when journey 4 was the last. Journey 5 is in the
    // content, so the stored flag must not keep it from being announced.
    Begin({{"totalWinDaily", 1},
           {"currentJourneyEvent", LAST_JOURNEY - 1},
           {"journeyLevelToPlay", 99},
           {"allJourneysCompleted", true}});
    EXPECT_TRUE(HasText(TitleOf(LAST_JOURNEY)));
    Answer("UnlockJourney", "play");
    Await("its map", [] { return HasButton("play") && HasText("Level 1"); });
}

TEST_F(JourneyTest, RemindsOnceADayAndOffersTheSavedGame) {
    BeginJourney(0, 1);
    OpenTab("tab_journey");
    Click("play");
    AwaitReady();
    const auto board = Look().board;
    Restart();
    // A restart on the same day brings no reminder; the one a day later does.
    EXPECT_TRUE(Dialogs().empty());

    ComeBackAfterDays(1);
    EXPECT_TRUE(HasText("Your journey awaits"));
    Answer("UnlockJourney", "play");
    Click("play");
    Answer("ContinueJourney", "continue");
    AwaitReady();
    EXPECT_EQ(Look().board, board);
}

TEST_F(JourneyTest, ACrashNeitherRevivesAWonGameNorForgetsARunningOne) {
    BeginJourney(0, 1);
    OpenTab("tab_journey");
    Click("play");
    AwaitReady();
    // Killed with a game running, which must be offered again. The second kill follows a win, so
    // Play must then deal level 2 at score 0 instead of offering the won game.
    Kill();
    Restart();
    Click("play");
    Answer("ContinueJourney", "continue");
    WinLevel();
    Kill();
    Restart();
    Click("play");
    AwaitReady();
    EXPECT_EQ(Look().score, 0);
    EXPECT_EQ(Profile().journeyLevelToPlay, 2);
}

TEST_F(JourneyTest, AGameClosedRightAfterItsWinningPairIsWonAlready) {
    BeginJourney(0, 1);
    OpenTab("tab_journey");
    Click("play");
    SetBoard({"5 5"});
    TapPair({0, 0}, {1, 0});
    // No wait between the pair and the restart: the win has to be stored with the pair itself, not
    // after its animation or the win dialog.
    Restart();
    EXPECT_EQ(Profile().journeyLevelToPlay, 2);
    Click("play");
    AwaitReady();
    EXPECT_FALSE(HasDialog("ContinueJourney"));
    EXPECT_EQ(Look().score, 0);
}

// As an older version could leave it: closed between the winning pair and the win.
TEST_F(JourneyTest, AStoredGameWhoseGoalIsMetIsWonWhenContinued) {
    BeginJourney(0, 1);
    OpenTab("tab_journey");
    Click("play");
    SetBoard({"-5 -5 1 2"});
    // Sets the score to the target directly, so the stored game has met its goal without any win
    // having been handled.
    GlobalInfo::Info().SetCurrentScore(Profile().GetCurrentJourneyTargetScore());
    Restart();
    Click("play");
    Answer("ContinueJourney", "continue");
    AwaitDialog("Win");
    EXPECT_EQ(Profile().journeyLevelToPlay, 2);
}

TEST_F(JourneyTest, AwardsArePagedByTheQuartersThatHaveOne) {
    BeginJourney(0, 1);
    constexpr int REMOVED_JOURNEY = 40;
    // March falls in the first quarter, November and December in the fourth. One step back from
    // OCT - DEC therefore lands on JAN - MAR, past two quarters without awards. The entry for
    // journey 40 has no content behind it and must not upset the page.
    Profile().awardsInfo = {
        {{2025, 3, 31}, 0, 3, ""}, {{2025, 11, 2}, 1, 7, ""}, {{2025, 12, 1}, REMOVED_JOURNEY, 1, ""}};
    OpenTab("tab_journey");
    OpenTab("awards");
    EXPECT_TRUE(HasText("OCT - DEC 2025"));
    EXPECT_TRUE(HasText(TitleOf(1)));
    EXPECT_FALSE(HasButton("next_quarter"));
    Click("previous_quarter");
    EXPECT_TRUE(HasText("JAN - MAR 2025"));
    EXPECT_FALSE(HasText(TitleOf(1)));
    EXPECT_FALSE(HasButton("previous_quarter"));
}

/// Closes the game, or lets it crash, that many seconds into what follows the win of a badge level.
class InterruptedBadgeTest : public JourneyTest,
                             public testing::WithParamInterface<std::tuple<double, bool>> {
protected:
    void WinAndBeInterrupted() {
        const auto [seconds, crashes] = GetParam();
        WinAndRestartAfter(seconds, crashes);
        Wait(2);
        // Whether the announcement is still to come depends on the moment of the interruption, so
        // it is answered just when it is there.
        if (HasDialog("UnlockJourney")) Answer("UnlockJourney", "play");
    }
};

TEST_P(InterruptedBadgeTest, TheLastBadgeCountsOnceAndTheNextJourneyOpens) {
    BeginAtLastLevel(0);
    WinAndBeInterrupted();
    EXPECT_EQ(BadgeCount(), 1);
    EXPECT_EQ(Profile().NumberOfJourneysCompleted, 1);
    EXPECT_EQ(Profile().currentJourneyEvent, 1);
    Await("the next journey's map",
          [] { return HasButton("play") && HasText("Level 1") && HasButton("tab_home"); });
}

TEST_P(InterruptedBadgeTest, ABadgeOnTheWayCountsOnceAndTheNextLevelIsOffered) {
    BeginJourney(0, 1);
    // Badge positions count from 0 and levels from 1: a badge at position 2 would belong to level
    // 3.
    const int level = Journey::Ins().Current()->GetListBadgePosition().front() + 1;
    Profile().journeyLevelToPlay = level;
    Restart();
    OpenTab("tab_journey");
    WinAndBeInterrupted();
    EXPECT_EQ(BadgeCount(), 1);
    EXPECT_TRUE(HasText("Level " + std::to_string(level + 1)));
    EXPECT_TRUE(HasButton("play") && HasButton("tab_home")) << Situation();
}

/// Play on the dialog that a start shows, the announcement of a journey or the day's reminder of one, that
/// many frames after it first answers: the home page may still be coming in then.
class PlayAtTheStartTest : public JourneyTest, public testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(PlayAtTheStartTest, LeadsToTheMap) {
    const auto [reminder, frames] = GetParam();
    if (reminder) {
        BeginJourney(0, 1);
        Quit();
        SetClock(Now().AddDays(1));
    } else {
        SeedReturningPlayer(SeedPlayer({{"totalWinDaily", 1},
                                        {"currentJourneyEvent", LAST_JOURNEY - 1},
                                        {"journeyLevelToPlay", 99},
                                        {"allJourneysCompleted", true}}));
    }
    LaunchToMain();
    Await("the dialog's Play", [this] { return HasDialog("UnlockJourney") && HasButton("play"); });
    // Frames are turned into seconds at 60 a second: 21 frames are 0.35 seconds.
    Wait(frames / 60.0);
    Tap("play");
    Await("the journey's map", [] {
        return HomeAccess::IsTabOnScreen(TabDefines::TabJourney) &&
               JourneyController::Ins()->topHolderController->IsOnMapPage() && HasText("Level 1");
    });
}

// The range leaves out its end, so it gives 0, 3 and so on up to 21: eight delays, each with the
// reminder and with the announcement, 16 cases.
INSTANTIATE_TEST_SUITE_P(InAnyFrame, PlayAtTheStartTest,
                         testing::Combine(testing::Bool(), testing::Range(0, 24, 3)));

// Seven moments, each closed and crashed, make 14 cases for each of the two badge tests.
INSTANTIATE_TEST_SUITE_P(AtAnyMoment, InterruptedBadgeTest,
                         testing::Combine(testing::Values(0, 5.8, 6.6, 7.4, 9, 12, 15), testing::Bool()));

}  // namespace

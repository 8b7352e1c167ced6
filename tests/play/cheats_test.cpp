/*
 * Types cheat commands into the running app and checks their effect on the screen, the live
 * records and the stored profile. Console throws DriveError for a refused line, which covers both
 * bad arguments and commands given at the wrong moment. Each test therefore first brings the app
 * to the state its commands need, such as a game on screen, the daily tab or a started event.
 */
#include "data/defines.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/journey_profile_data.h"
#include "data/records/special_event_profiler.h"
#include "data/records/theme_profile_data.h"
#include "data/records/user_profile_data.h"
#include "drive/scene_probe.h"
#include "engine/layout/component_registry.h"
#include "engine/ui/button.h"
#include "game/scene/game.h"
#include "progression/daily/calendar.h"
#include "support/game_test.h"

using Kavrin::SpecialEventProfiler;
using Kavrin::ThemeProfileData;
using Kavrin::UserProfileData;

using CheatsTest = GameTest;

// The first number is the stage and the second fixes the deal: 42 twice must give equal boards,
// and 43 a different one.
TEST_F(CheatsTest, GoToGPDealsTheSameBoardEveryTime) {
    LaunchToHome();
    std::vector<Rows> boards;
    for (const char* line : {"GoToGP 5 42", "GoToGP 5 42", "GoToGP 5 43"}) {
        Console(line);
        Click("new_game");
        Wait(1);
        // Later rounds leave an unfinished game behind, and new_game may ask before replacing it.
        if (HasButton("confirm")) Click("confirm");
        AwaitReady();
        EXPECT_EQ(Look().stage, 5);
        boards.push_back(Look().board);
        Click("home");
        AwaitScreen("PortalScreen");
    }
    EXPECT_EQ(boards[0], boards[1]);
    EXPECT_NE(boards[0], boards[2]);
}

TEST_F(CheatsTest, TheRunningGameAndTheRecordsAreChanged) {
    StartClassic();
    // Order matters for the journey: LevelJourney 20 comes after the commands that open it, while
    // a fresh profile refuses even 13.
    for (const char* line :
         {"SetHint 9", "AddScore 70", "Lose", "MaxPairs 6", "UnlockJourney", "CollectionJourney 2",
          "LevelJourney 20", "GemId 4", "Test", "UnlockTheme 1", "SelectTheme 2", "CheatTime 3"}) {
        Console(line);
    }
    EXPECT_EQ(Look().hints, 9);
    EXPECT_EQ(Look().score, 70);
    EXPECT_TRUE(Game::Ins().IsTriggerByCheat);
    EXPECT_EQ(Kavrin::Defines::Ins().MaxPairStages, 6);
    EXPECT_EQ(Kavrin::JourneyProfileData::Ins().LevelDesignGem, 4);
    // Theme 2 was only selected, never unlocked by its own command, so selecting a theme also
    // unlocks it.
    EXPECT_THAT(ThemeProfileData::Ins().ThemeUnlocked, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(ThemeProfileData::Ins().CurrentTheme, 2);
    EXPECT_NE(UserProfileData::Ins().SecondCheatTime, 0);
    // Collections are typed from 1 but stored from 0, so CollectionJourney 2 is saved as 1.
    // Journey levels are stored as typed.
    for (const char* stored : {R"("isUnlockJourney":true)", R"("currentJourneyEvent":1)",
                               R"("journeyLevelToPlay":20)", R"("DayCheatTime":3)"}) {
        EXPECT_THAT(Record("UserProfileData"), testing::HasSubstr(stored));
    }
}

TEST_F(CheatsTest, TheHudShowsTheNewCountersAtOnceAndPointsNeedAGameOnScreen) {
    using testing::Contains;
    StartClassic();
    Console("SetHint 9");
    Console("AddScore 70");
    // Contains compares whole texts, so a label that merely has a 3 in it would not fail this.
    EXPECT_THAT(VisibleTexts(), testing::AllOf(Contains("9"), Contains("70"), testing::Not(Contains("3"))));

    Click("home");
    AwaitScreen("PortalScreen");
    EXPECT_THROW(Console("AddScore 50"), DriveError);
    EXPECT_THAT(UserProfileData::Ins().Score, testing::Each(70));
}

TEST_F(CheatsTest, WhatWouldSpoilTheRecordsIsRefused) {
    Launch();
    // The lines cover missing, non-numeric and out-of-range arguments, then commands that need an
    // event, a game or the calendar, none of which exists right after Launch.
    for (const char* line :
         {"SetHint", "SetHint many", "GoToGP 5", "GoToGP 0 1", "LevelJourney 0", "LevelJourney 13",
          "CollectionJourney 0", "CollectionJourney 7", "GemId -1", "UnlockTheme 99", "SelectTheme -1",
          "EventLevel", "AddScore 5", "Lose", "WinDaily", "TrophyAnim"}) {
        EXPECT_THROW(Console(line), DriveError) << line;
    }
    // A refused command must not change anything halfway, so the records still hold their starting
    // values.
    EXPECT_EQ(UserProfileData::Ins().journeyLevelToPlay, 1);
    EXPECT_THAT(ThemeProfileData::Ins().ThemeUnlocked, testing::ElementsAre(0));
}

TEST_F(CheatsTest, WinDailyLeavesTheLastDayOfAPastMonth) {
    LaunchToHome();
    Click("tab_daily");
    Wait(2);
    Console("WinDaily");
    EXPECT_EQ(DailyChallengeSave::Ins().GetNumberOfDailyChallengesCompleted(), 0);

    // The month shown first gained no completed day. In the month before, 27 days are filled in
    // and day 28, the last, stays selected for the player to finish.
    Calendar::Ins()->SwitchMonth(-1);
    Wait(1);
    Console("WinDaily");
    Console("TrophyAnim");
    Wait(3);
    EXPECT_EQ(DailyChallengeSave::Ins().GetNumberOfDailyChallengesCompleted(), 27);
    EXPECT_EQ(Calendar::SelectedDate().Day(), 28);
}

TEST_F(CheatsTest, AnEventIsMovedAndStopped) {
    LaunchToHome();
    SpecialEventProfiler& event = SpecialEventProfiler::Ins();
    // The event has 12 levels, typed from 1 and kept from 0. Without an argument the command goes
    // to the last, 11; with 3 it goes to 2, and the refused 13 leaves that 2 in place.
    event.CheckStartEvent("some_event", 12, {});
    Console("EventLevel");
    EXPECT_EQ(event.CurLevelPlaying, 11);
    Console("EventLevel 3");
    EXPECT_THROW(Console("EventLevel 13"), DriveError);
    EXPECT_EQ(event.CurLevelPlaying, 2);
    Console("StopEvent");
    EXPECT_FALSE(event.IsPlayingSpecialEvent());
}

TEST_F(CheatsTest, TheHiddenButtonWorksAtEveryFifthTap) {
    LaunchToHome();
    engine::Node& node = engine::Node::Create();
    // The component is created by its registered name on a bare node, so the test needs no scene
    // that holds the button.
    node.Attach(engine::FindComponentFactory("CheatFinishJourney")());
    for (int tap = 1; tap <= 10; ++tap) {
        // Resetting the level before each tap shows which tap changed it: only 5 and 10 give 12,
        // so the count carries on past the first success.
        UserProfileData::Ins().journeyLevelToPlay = 1;
        node.Get<engine::Button>()->Click();
        EXPECT_EQ(UserProfileData::Ins().journeyLevelToPlay, tap % 5 == 0 ? 12 : 1) << tap;
    }
    Wait(1);
    EXPECT_TRUE(HasText("Cheat go to last journey success!"));
}

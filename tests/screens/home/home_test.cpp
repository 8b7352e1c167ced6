/*
 * Walks the home screen from launch to game and back: its tabs, the popups queued over it, and the
 * cards that start or continue a game. Most tests seed a profile, launch, click and then compare
 * texts, dialogs and traces, while the last one calls GameStart directly on saved journey data.
 * Changes of tab and of screen take time, which is why Tap is followed by checks on the state in
 * between, and Click or OpenTab by checks on the result.
 */
#include "core/utils/game_utils.h"
#include "data/content/level_data.h"
#include "data/records/journey_profile_data.h"
#include "game/scene/game.h"
#include "progression/daily/calendar.h"
#include "screens/dialogs/stack_action.h"
#include "screens/home/game_start.h"
#include "screens/home/home_popups.h"
#include "screens/screens_test.h"
#include "screens/tabs/tab_system.h"

using testing::ElementsAre;

namespace {

using HomeTest = ScreensTest;

TEST_F(HomeTest, EveryTabOpensFromEveryOtherAndATapDuringAChangeIsIgnored) {
    LaunchToHome();
    const std::map<std::string, std::string> texts{{"tab_home", "Daily Challenge"},
                                                   {"tab_daily", "MARCH"},
                                                   {"tab_journey", "Map"},
                                                   {"tab_score", "Best scores"}};
    // Starting from home, these twelve steps take each of the ordered pairs of the four tabs once.
    for (const char* tab : {"daily", "journey", "score", "home", "journey", "daily", "score", "daily", "home",
                            "score", "journey", "home"}) {
        OpenTab(std::string("tab_") + tab);
        // The open tab's text has to be there and those of the other three gone, so a tab left
        // visible under another is noticed.
        for (const auto& [id, text] : texts)
            EXPECT_EQ(HasText(text), id.ends_with(tab)) << text << " on " << tab;
    }

    // The second tap falls into the change that the first began, and is dropped rather than kept
    // for later.
    Tap("tab_score");
    Tap("tab_daily");
    Wait(1);
    EXPECT_EQ(TabSystem::LastTab(), "Score");
    EXPECT_FALSE(HasButton("tab_score"));
}

// The footer takes one change at a time: what is asked for meanwhile waits, each in turn, for the footer to
// be free, and none takes the place of another.
TEST_F(HomeTest, StepsAskedForDuringAChangeEachComeWhenTheFooterIsFree) {
    LaunchToHome();
    TabSystem& tabs = *TabSystem::Ins();
    std::vector<std::string> steps;
    // No change is running yet, so this one runs within the call.
    tabs.AfterChange([&] { steps.push_back("at once"); });
    Tap("tab_daily");
    ASSERT_TRUE(tabs.inTransition);
    // One that starts no change of its own lets the next one come at once.
    tabs.AfterChange([&] { steps.push_back("on " + TabSystem::LastTab()); });
    // This step starts a change itself, so the one queued behind it has to wait again and finds
    // Journey open.
    tabs.AfterChange([&] {
        steps.push_back("still on " + TabSystem::LastTab());
        tabs.Show(*tabs.FindTabWithName("Journey"));
    });
    tabs.AfterChange([&] { steps.push_back("then on " + TabSystem::LastTab()); });
    Wait(3);
    EXPECT_THAT(steps, ElementsAre("at once", "on Daily", "still on Daily", "then on Journey"));
}

TEST_F(HomeTest, AFreshInstallReachesEveryTabByTapsAlone) {
    // An empty configuration leaves the defaults in force, under which the first tutorial can be
    // skipped.
    SetRemote(nlohmann::json::object());
    LaunchToMain();
    Click("skip");
    Click("confirm");
    AwaitScreen("ClassicGameScreen");
    AwaitReady();
    Click("home");
    AwaitDialog("AchievementLeaderboardAnnouncement");
    Click("confirm");
    Wait(1);
    Click("cancel");
    Click("close");
    for (const std::string tab : {"Daily", "Journey", "Score", "Home"}) {
        // The buttons go by the lower-case name, while LastTab keeps the capital.
        OpenTab("tab_" + GameUtils::ToLowerAndNoSpace(tab));
        EXPECT_EQ(TabSystem::LastTab(), tab);
    }
}

TEST_F(HomeTest, AGameReturnsToTheTabItStartedFromUnderThatTabsReason) {
    // A tab name that does not exist must fall back to Home instead of leaving the screen without
    // a tab.
    LaunchToHome(
        {{"Score", {11, 22, 33, 44, 55}}, {"lastLoginDate", Now().ToString()}, {"TabToOpen", "No such tab"}});
    EXPECT_EQ(TabSystem::LastTab(), "Home");
    OpenTab("tab_score");
    EXPECT_TRUE(HasText("33"));
    Click("new_game");
    AwaitReady();
    // The traced reason names the tab that the game was started from, here the score tab.
    EXPECT_EQ(
        CountTraced("log",
                    "TrackingInter: Mode=Classic Gameplay=None TrackingScreen:new game classic from score"),
        1);

    Click("home");
    AwaitScreen("PortalScreen");
    Wait(1);
    EXPECT_TRUE(HasText("Best scores"));
    EXPECT_FALSE(HasButton("continue")) << "an untouched game is not in progress";
}

TEST_F(HomeTest, ANewGameOverASavedOneIsConfirmedFirst) {
    LaunchToHome(SavedClassicGame({"1 2 3 4 5 5"}));
    Click("new_game");
    Click("cancel");
    AwaitNoDialog();
    EXPECT_TRUE(HasButton("continue"));

    Click("new_game");
    Click("confirm");
    AwaitReady();
    EXPECT_EQ(Look().score, 0);
    // Counts one, so the attempt that was cancelled has not been traced as a game.
    EXPECT_EQ(CountTraced("event", "classic_play"), 1);
}

TEST_F(HomeTest, QueuedPopupsReleaseTheQueueWhenAGameHasReplacedTheHomeScreen) {
    LaunchToHome();
    HomePopups::QueueGreeting();
    HomePopups::QueueEventChecks();
    HomePopups::QueueEventEndCheck();
    bool released = false;
    // Queued last, this runs once the popups before it have let go of the queue.
    StackAction::Instance().Enqueue([&] { released = true; });
    Tap("new_game");
    ASSERT_EQ(ScreenName(), "ClassicGameScreen");
    // Right after the tap the game is on screen, but the popups still hold the queue. They have to
    // notice that their screen has gone and release it, or nothing queued later would run.
    EXPECT_FALSE(released);
    Wait(0.2);
    EXPECT_TRUE(released);
}

TEST_F(HomeTest, TheAnnouncementLeadsThroughTheSettingsToTheJourney) {
    LaunchToHome({{"ShowedAchievementLeaderboardAnnouncement", false}, {"totalWinDaily", 1}});
    EXPECT_THAT(Dialogs(), ElementsAre("AchievementLeaderboardAnnouncement"));
    Click("confirm");
    Wait(1);
    Click("cancel");
    Click("close");
    AwaitDialog("UnlockJourney");

    // The announcement counts as shown from now on, and that has to survive the restart.
    Restart();
    EXPECT_FALSE(HasDialog("AchievementLeaderboardAnnouncement"));
}

TEST_F(HomeTest, TheDailyCardContinuesTodayAfterAnotherDayWasPicked) {
    LaunchToHome();
    Click("play");
    SetBoard({"5 5 1 2 3 7"});
    TapPair({0, 0}, {1, 0});
    AwaitReady();
    // Remembers the board and score of today's game, to be found again by way of the card.
    const GameLook left = Look();
    Click("home");
    AwaitScreen("PortalScreen");
    Wait(1);

    // As the start of a past day leaves them when its video is declined.
    Game::Ins().DailyChallengeDataCurrent = nullptr;
    // SelectedDate gives a reference, so this moves the calendar itself two days back. The card
    // has to set it to today again; comparing Date() leaves the time of day out.
    Calendar::SelectedDate() = Now().AddDays(-2);
    Click("continue_daily");
    AwaitReady();
    EXPECT_EQ(Look().board, left.board);
    EXPECT_EQ(Look().score, left.score);
    EXPECT_EQ(Calendar::SelectedDate().Date(), Now().Date());
}

TEST_F(HomeTest, TheJourneyCardShowsWhileJourneysAreOpen) {
    LaunchOnJourney();
    Click("join_journey");
    Wait(1);
    EXPECT_EQ(TabSystem::LastTab(), "Journey");
    EXPECT_EQ(LastEvent("journey_join_home"), (engine::TraceParams{{"name", "sunny_coast"}}));

    Profile().allJourneysCompleted = true;
    // Opening the tab again makes the card follow the changed profile.
    OpenTab("tab_home");
    EXPECT_FALSE(HasButton("join_journey"));
}

TEST_F(HomeTest, AJourneyGameSavedWithoutItsModeIsResumedByWhatIsLeftOfIt) {
    LaunchOnJourney();
    auto& saved = Kavrin::JourneyProfileData::Ins();
    // Builds a level that has nothing but a mode. The calls share one saved record, so their order
    // matters: a later one starts from what the earlier ones left there.
    const auto restore = [&](GameMode savedMode, GameMode levelMode) {
        saved.CurGameMode = savedMode;
        LevelData level;
        level.Mode = levelMode;
        return GameStart::RestoreJourneyGame(level);
    };

    saved.ScoreModeTargetSaved = 120;
    // A saved mode other than Classic wins over the level's, and the saved target of 120 is taken
    // along.
    EXPECT_EQ(restore(GameMode::Block, GameMode::Gem), GameMode::Block);
    EXPECT_EQ(Profile().ForceScoreTarget, 120);
    // Classic here means that no journey mode was saved. A Block level then decides for itself,
    // but a Gem level with no gems stored goes on as Score: its target becomes 80, and with 95
    // points already scored 105, so that it stays ahead of the score.
    EXPECT_EQ(restore(GameMode::Classic, GameMode::Block), GameMode::Block);
    EXPECT_EQ(restore(GameMode::Classic, GameMode::Gem), GameMode::Score);
    EXPECT_EQ(saved.ScoreModeTargetSaved, 80);
    Profile().GameplaySaved.ScoreJourneyModeCurrentScore = 95;
    restore(GameMode::Classic, GameMode::Gem);
    EXPECT_EQ(Profile().ForceScoreTarget, 105);

    // Gems still to be collected decide the other way round: even a Score level is resumed as Gem,
    // with the remaining 4 and 2 as its amounts.
    Profile().gemModeInfo = Profile().gemRemain = GemLevelData::GetLevelData({4, 2});
    EXPECT_EQ(restore(GameMode::Classic, GameMode::Score), GameMode::Gem);
    EXPECT_EQ(Profile().ForceGemAmount, (std::vector{4, 2}));
}

}  // namespace

/*
 * Plays games to their end and checks what the result dialogs show, what they trace and where
 * their buttons lead. A test launches with a prepared profile, reaches a board, wins or loses it
 * through the shared helpers, then waits for a button or text. Many panels animate before they
 * answer, so a check that a button is absent is often followed by a wait for the same button.
 * Configure and SetSettings come before the launch that is to use them.
 */
#include "data/content/journey.h"
#include "engine/ui/label.h"
#include "progression/journey/dialogs/dialog_collect_badge.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/results/dialog_game_over.h"
#include "screens/screens_test.h"
#include "screens/tabs/tab_system.h"

namespace {

class ResultsTest : public ScreensTest {
protected:
    void PlayJourney() {
        // The last tab is remembered, so the tab is clicked just when another one was open.
        if (TabSystem::LastTab() != "Journey") OpenTab("tab_journey");
        Click("play");
    }

    /// The first level of the player's journey for which `matches` holds becomes the one to play.
    template <class Predicate>
    void LaunchAtLevel(Predicate matches) {
        LaunchOnJourney();
        int level = 1;
        while (!matches(*Journey::Ins().GetLevel(level))) ++level;
        Profile().journeyLevelToPlay = level;
        Restart();
    }

    // Finds the named node anywhere below the dialog's root, then the label under that node. Both
    // must exist, since neither result is tested for null.
    static std::string DialogText(DialogType type, std::string_view node, std::string_view label) {
        const engine::Node& root = DialogManager::Instance().GetDialog(type)->GetNode();
        return root.FindDescendant(node)->Find(label)->Get<engine::Label>()->Text();
    }

    void AwaitButton(const std::string& id) {
        Await(id, [&] { return HasButton(id); });
    }
};

TEST_F(ResultsTest, AClassicRecordIsCelebratedAndHomeLeavesNoGameBehind) {
    LaunchToHome(SavedClassicGame({"5 5 1 2"}, 0, 500));
    Click("continue");
    LoseGame();
    Await("the banner", [] { return HasText("All-time best!"); });
    // The banner comes first and the buttons later; checking in this order proves that the
    // celebration is not cut short.
    EXPECT_FALSE(HasButton("retry"));
    EXPECT_EQ(CountTraced("sound", "WinWithGoal"), 1);
    EXPECT_EQ(CountTraced("event", "classic_end"), 1);

    AwaitButton("retry");
    Click("home");
    AwaitScreen("PortalScreen");
    Wait(1);
    EXPECT_FALSE(HasButton("continue"));
}

TEST_F(ResultsTest, AClassicGameWithoutARecordCanBeRetriedAtOnce) {
    // Five scores of 900 fill the list, so a new game lost at once cannot be a record.
    StartClassic({{"Score", {900, 900, 900, 900, 900}}, {"lastLoginDate", Now().ToString()}});
    LoseGame();
    AwaitButton("retry");
    EXPECT_EQ(CountTraced("sound", "GameWin"), 1);
    Click("retry");
    AwaitReady();
    EXPECT_EQ(Look().score, 0);
}

TEST_F(ResultsTest, WithInterstitialsEveryStepGoesOnAfterItsAdAndOnlyOnce) {
    SetSettings({{"ads", "all"}});
    // Zero waiting times let an ad come at each step, so the count below depends on the steps and
    // not on the clock.
    Configure(
        {{"EnableUnexpectedAds", true}, {"TimeWaitToShowInterstitial", 0}, {"WaitingTimeForFirstInters", 0}});
    int ads = 0;
    // Closes and counts ads until the button can be pressed. Each round waits for the button or an
    // ad; when no ad is there, the button has come and the loop ends.
    const auto closeAdsUntil = [&](const std::string& button) {
        while (!HasButton(button)) {
            Await(button, [&] { return HasButton(button) || HasButton("ad_close"); });
            if (!HasButton("ad_close")) break;
            Click("ad_close");
            ++ads;
        }
    };
    LaunchOnJourney();
    Wait(10);
    PlayJourney();
    closeAdsUntil("hint");
    EXPECT_EQ(ads, 1);
    Wait(10);
    WinLevel();
    closeAdsUntil("next");
    EXPECT_EQ(ads, 2);
    Wait(10);
    // The second tap comes while the first is still being handled. It must not start another ad or
    // level, which the totals of 3 ads and 2 level starts confirm.
    Tap("next");
    Tap("next");
    Await("the level", [&] { return HasButton("ad_close") || !HasDialog("Win"); });
    // The win dialog stays open beneath the ad, so the next level starts after the ad and not
    // behind it.
    EXPECT_TRUE(HasDialog("Win"));
    closeAdsUntil("hint");
    EXPECT_EQ(ads, 3);
    EXPECT_EQ(CountTraced("event", "level_start"), 2);
}

TEST_F(ResultsTest, ALostGemLevelShowsTheGemsStillMissing) {
    // With a single kind of gem the first slot alone carries the amount, which makes it easy to
    // compare.
    LaunchAtLevel(
        [](const LevelData& level) { return level.Mode == GameMode::Gem && level.gemAmount.size() == 1; });
    PlayJourney();
    LoseGame();
    AwaitButton("retry");
    Wait(1);
    // Read after the loss, this is the number still to be collected; above zero, or the comparison
    // would prove little.
    const int target = Profile().gemModeInfo.Count(0);
    ASSERT_GT(target, 0);
    EXPECT_EQ(DialogText(DialogType::GameOver, "slot_1", "amount"), std::to_string(target));
    EXPECT_TRUE(HasText("Keep trying!"));
    Click("retry");
    AwaitReady();
    EXPECT_EQ(CountTraced("event", "journey_fail_retry"), 1);
}

TEST_F(ResultsTest, TheLoseCardShowsWhatEachKindOfGameIsMeasuredByAndItsLip) {
    struct Row {
        GameMode mode;
        GamePlay play;
        const char* lip;
        bool levelLine, bar, ribbon;
    };
    // The same mode can look different by kind of play: Score has a level line and a bar in a
    // special event, the line alone with None, and neither on a daily game. The empty lip of the
    // last row matches none of the three names, so all of them must be hidden.
    constexpr Row ROWS[] = {
        {GameMode::Classic, GamePlay::None, "shadow_classic", false, false, true},
        {GameMode::Gem, GamePlay::Journey, "shadow_gem", true, false, true},
        {GameMode::Block, GamePlay::Journey, "shadow_progress", true, true, true},
        {GameMode::Block, GamePlay::None, "shadow_progress", false, true, false},
        {GameMode::Score, GamePlay::SpecialEvent, "shadow_progress", true, true, true},
        {GameMode::Score, GamePlay::None, "shadow_progress", true, false, false},
        {GameMode::Score, GamePlay::Daily, "shadow_progress", false, false, true},
        {GameMode::Dynamic, GamePlay::None, "", false, false, true},
    };
    StartClassic();
    auto& dialog = *DialogManager::Instance().GetDialog<DialogGameOver>(DialogType::GameOver);
    // A node counts as shown when it exists and both it and its parent are active; a missing node
    // counts as hidden. Ancestors further up are not looked at.
    const auto shows = [&dialog](std::string_view node) {
        const engine::Node* found = dialog.GetNode().FindDescendant(node);
        return found && found->IsActive() && found->Parent()->IsActive();
    };
    for (const Row& row : ROWS) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.mode) << "/" << static_cast<int>(row.play));
        dialog.Setup(0, row.mode, row.play, false);
        for (const char* lip : {"shadow_classic", "shadow_progress", "shadow_gem"})
            EXPECT_EQ(shows(lip), std::string_view(lip) == row.lip) << lip;
        EXPECT_EQ(shows("level"), row.levelLine);
        EXPECT_EQ(shows("measure"), row.bar);
        EXPECT_EQ(shows("banner"), row.ribbon);
    }
}

TEST_F(ResultsTest, TheSkyStaysBehindTheSlidingPanelAndEndsOpaque) {
    StartClassic();
    LoseGame();
    const engine::Node& root = DialogManager::Instance().GetDialog(DialogType::GameOver)->GetNode();
    const auto& sky = *root.Find("sky")->Get<engine::Graphic>();
    const engine::Node& panel = *root.Find("panel");
    // Taken before the animation and compared at the end, to show that the sky does not travel
    // with the panel.
    const engine::Rect place = sky.GetNode().WorldRect();
    Wait(1);
    EXPECT_EQ(sky.Alpha(), 0) << "the backdrop alone darkens the board";
    // Waits for a moment in the middle of the slide, when the sky must be partly faded in.
    Await("the panel halfway in", [&] { return panel.WorldRect().Center().y > place.min.y / 2; });
    EXPECT_GT(sky.Alpha(), 0);
    EXPECT_LT(sky.Alpha(), 1);
    AwaitButton("retry");
    EXPECT_EQ(sky.GetNode().WorldRect(), place);
    EXPECT_EQ(sky.Alpha(), 1);
}

TEST_F(ResultsTest, ALostDayCountsUpItsPercentageAndLeadsToTheDailyTab) {
    LaunchToHome();
    Click("play");
    AwaitReady();
    const int target = Profile().GetDailyTargetScore();
    // Sixty percent of the target in whole numbers: a target of 2000 gives 1200, shown as 60%.
    Profile().GameplaySaved.ScoreModeCurrentScore = target * 6 / 10;
    LoseGame();
    Await("the ribbon", [] { return HasText("Almost there!"); });
    // The ribbon is up while the percentage is still counting, and retry appears after that.
    EXPECT_FALSE(HasButton("retry"));
    AwaitButton("retry");
    EXPECT_TRUE(HasText("60%"));
    EXPECT_EQ(LastEvent("dailychallenge_end").at("success"), engine::TraceValue("false"));

    Click("home");
    Wait(1);
    EXPECT_EQ(TabSystem::LastTab(), "Daily");
}

TEST_F(ResultsTest, TheFirstReviveIsFreeTheNextTakesAVideoAndADeclinedOneLoses) {
    // This replaces the whole ReviveConfig entry of the fixture's defaults, because update
    // overwrites top-level keys without merging what is inside them.
    Configure({{"ReviveConfig", {{"freecontinue", 1}, {"classic", true}}}});
    StartClassic();
    LoseGame();
    Click("revive");
    AwaitReady();
    EXPECT_EQ(Look().adds, 1);
    EXPECT_EQ(LastEvent("revive_result"), (engine::TraceParams{{"value", "free"}}));

    LoseGame();
    // The free revive is spent, so the same button now leads through an ad.
    Click("revive");
    Click("ad_close");
    AwaitReady();
    EXPECT_EQ(LastEvent("revive_result"), (engine::TraceParams{{"value", "video"}}));

    LoseGame();
    Click("cancel");
    // The short limit is the point: a replayed title would push the score past 1.2 seconds.
    EXPECT_TRUE(WaitUntil([] { return HasText("Your score"); }, 1.2)) << "the title is not played again";
    EXPECT_EQ(LastEvent("revive_result"), (engine::TraceParams{{"value", "cancel"}}));
}

TEST_F(ResultsTest, TheSecondLevelOfTheDayAsksForARatingOnTheWayHome) {
    LaunchOnJourney();
    PlayJourney();
    WinLevel();
    AwaitButton("next");
    Wait(1);
    EXPECT_TRUE(HasText("Level 1 completed"));
    // The first win goes on with next, so the rating is asked for after the second win, on the way
    // home.
    Click("next");
    Wait(5);
    WinLevel();
    AwaitButton("next");
    Click("home");
    AwaitDialog("RateUs");
    EXPECT_EQ(TabSystem::LastTab(), "Journey");
}

TEST_F(ResultsTest, ALevelWonAfterTheJourneysEndLeadsHomeAndLeavesNoBadgeHandlerBehind) {
    LaunchOnJourney();
    PlayJourney();
    AwaitReady();
    // Sixty days take the clock past the journey's end while its level is still on the board.
    SetClock(Now().AddDays(60));
    WinLevel();
    AwaitButton("continue");
    EXPECT_FALSE(HasButton("next"));
    Click("continue");
    AwaitScreen("PortalScreen");
    // A handler left on the badge dialog would run when some later badge closes it.
    EXPECT_FALSE(DialogManager::Instance()
                     .GetDialog<DialogCollectBadge>(DialogType::CollectBadge)
                     ->OnHide.HasHandlers());
    AwaitDialog("JourneyCompleted");
    Click("close");
    EXPECT_EQ(Profile().currentJourneyEvent, 1);
}

TEST_F(ResultsTest, AWonBadgeIsCollectedAndTheFooterAnswersAgain) {
    LaunchAtLevel([](const LevelData& level) { return level.hasBadge; });
    PlayJourney();
    WinLevel();
    Click("continue");
    AwaitDialog("CollectBadge");
    Click("confirm");
    AwaitNoDialog();
    AwaitButton("tab_home");
}

TEST_F(ResultsTest, ABadgeWonAfterTheJourneysEndDoesNotLockTheNextJourney) {
    LaunchAtLevel([](const LevelData& level) { return level.hasBadge; });
    PlayJourney();
    AwaitReady();
    SetClock(Now().AddDays(60));
    WinLevel();
    Click("continue");
    // The number and order of the popups may vary. Up to four are answered, each with 3 seconds to
    // appear, so a popup that keeps coming back cannot hang the test.
    for (int popups = 0; popups < 4 && WaitUntil([this] { return !Dialogs().empty(); }, 3); ++popups) {
        Wait(3);
        // Close is preferred, and confirm serves popups that have no close button.
        Tap(HasButton("close") ? "close" : "confirm");
        Wait(2);
    }
    EXPECT_EQ(Profile().currentJourneyEvent, 1);
    AwaitButton("tab_home");
    AwaitButton("play");
}

TEST_F(ResultsTest, AWonDayFillsItsBadgeBeforeItCanBeLeft) {
    LaunchToHome({{"IsAutoCheckLanguage", true}, {"IsNeedTrackFirstWinDaily", true}});
    Click("play");
    WinLevel();
    Await("the panel", [] { return HasText("Continue"); });
    // The caption is visible before the button answers, so the text alone does not mean that the
    // player can leave.
    EXPECT_FALSE(HasButton("continue"));
    AwaitButton("continue");
    EXPECT_TRUE(HasText("100"));
    Click("continue");
    AwaitScreen("PortalScreen");
    // The first win is reported under its own event in place of the ordinary completion.
    EXPECT_EQ(CountTraced("event", "dailychallenge_first_win"), 1);
    EXPECT_EQ(CountTraced("event", "dailychallenge_complete"), 0);
}

}  // namespace

/*
 * Drives the HUD of a running game as a player would, by taps and waits, and reads back texts,
 * traced sounds and events, and the stored profile. A test first opens a game through StartLevel,
 * ContinueClassic or the home screen, because Hud() and Board() dereference the game that is on
 * screen. Stored and displayed values are checked apart: a pair's score is in the records right
 * after the tap, while the display follows its animation. The timed checks count frames from the
 * preceding step, so moving a tap or a wait shifts the figures they expect.
 */
#include "core/widgets/particle_controller.h"
#include "data/content/gem_collector.h"
#include "data/defines.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/theme_profile_data.h"
#include "engine/base/format.h"
#include "engine/draw/image.h"
#include "engine/locale/localization.h"
#include "engine/ui/label.h"
#include "game/flow/global_info.h"
#include "game/scene/game.h"
#include "presentation/common/play.h"
#include "presentation/gems/gem_ui.h"
#include "presentation/gems/topbar_gem_mode.h"
#include "presentation/hud/quick_win.h"
#include "presentation/hud/top_bar.h"
#include "presentation/view_test.h"
#include "screens/dialogs/dialog_manager.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class HudTest : public ViewTest {
protected:
    // Per slot of the top bar its count, or "done".
    static std::vector<std::string> GemBar() {
        std::vector<std::string> slots;
        for (const auto& gem : Hud().topbarGemMode()->GemUIList()) {
            slots.push_back(gem->gemAmount->GetNode().IsActive() ? gem->gemAmount->Text() : "done");
        }
        return slots;
    }
    // The index in amounts is the kind of gem, and a kind with 0 gets no slot. The amounts have to
    // be set before OnRestart, since it is the restarted level that shows them.
    void RestartWithGems(std::vector<int> amounts) {
        Profile().ForceGemAmount = std::move(amounts);
        GameManager::Ins().OnRestart();
    }
};

TEST_F(HudTest, ANewLevelRunsOneTargetPanelAndThenTakesTaps) {
    StartLevel(GameMode::Score);
    // StartLevel returns in the frame in which the game opens, so the time runs from there; 0.05
    // allows three frames at 60 a second.
    EXPECT_NEAR(SecondsUntil([] { return !Hud().IsInputBlock(); }), 3.8, 0.05);
    EXPECT_EQ(std::ranges::count(TracedNames("sound"), "ShowTarget"), 1);
    EXPECT_TRUE(Hud().GetTopBar()->TargetScoreHolder().IsActiveInHierarchy());
}

TEST_F(HudTest, ATargetOfZeroFillsTheBarWithoutDividing) {
    StartLevel(GameMode::Score);
    Hud().GetTopBar()->FillGameScore(5, 0);
    Wait(1);
    // A width computed as 5 / 0 would be no usable number, so the fill is compared with the width
    // of its parent, which is a full bar.
    const engine::Node& fill = *Hud().GetNode().FindDescendant("fill");
    EXPECT_EQ(fill.Size().x, fill.Parent()->Size().x);
}

TEST_F(HudTest, ADayShowsItsDateAndTheTargetThatWinsIt) {
    LaunchToHome();
    Click("play");
    AwaitReady();
    DailyChallengeData& day = *::Game::Ins().DailyChallengeDataCurrent;
    EXPECT_TRUE(HasText(engine::Format("Mar {0:D2}", day.Date.Day())));
    EXPECT_TRUE(HasText(std::to_string(day.ScoreTarget)));

    // Neither the calendar's nor a design's, which the bar must not go by.
    day.ScoreTarget = Profile().dailyTargetScore = 4321;
    // The cheat leaves the score one short of the target it goes by: 4321 gives 4320. The game
    // must therefore still be undecided, and any other number would show that another target was
    // used.
    Hud().GetNode().Get<QuickWin>()->Cheat_OnClick();
    EXPECT_EQ(Look().score, 0) << "only every second tap acts";
    Hud().GetNode().Get<QuickWin>()->Cheat_OnClick();
    EXPECT_TRUE(HasText("4320"));
    EXPECT_EQ(Outcome(), "");
}

TEST_F(HudTest, TheSettingsReachOnlyTheGameOnScreenAndOnlyOnce) {
    ContinueClassic({"5 5 1 2"});
    // Two trips home and back give leftover connections a chance to pile up; a HUD told more than
    // once would count more than one resume below.
    for (int visit = 0; visit < 2; ++visit) {
        Click("home");
        Click("continue");
        AwaitReady();
    }
    int resumed = 0;
    // Pauses add 0 and resumes add 1, so the count tells how often the closing settings released
    // the game.
    Hud().OnPauseGame.Connect(Hud(), [&resumed](bool pause) { resumed += pause ? 0 : 1; });
    // The hint guide stays open beneath the settings, so that its text is on screen when the
    // language changes and has to be translated in place.
    Click("hint");
    Click("settings");
    Click("language");
    Click("language_German");
    Wait(1);
    DialogManager::Instance().HideDialog(DialogType::Setting);
    AwaitNoDialog();
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(HasText("Stage"));
    EXPECT_TRUE(HasText(engine::Translate("TXT_HUD_GUIDE_HINT")));
    Click("close");
    Wait(1);
    EXPECT_FALSE(HasText(engine::Translate("TXT_HUD_GUIDE_HINT")));
}

TEST_F(HudTest, ANewRecordShowsItsToastInPlaceOfThePraise) {
    ContinueClassic({"1 2 1 2 1 2 1 2 5", "5 4 3"});
    Profile().CurrentGoalScoreType = ScoreType::Day;
    Profile().Score = {101, 500, 500, 700, 800};
    Kavrin::Defines::Ins().IgnoreBestScoreToast = false;
    // The two fives meet across a row end, column 8 of row 0 and column 0 of row 1.
    // PraiseShowsOncePerStageAndTakesNoTaps earns its praise with the same tap.
    TapPair({8, 0}, {0, 1});
    // The toast has to be up when the count starts: otherwise the condition would hold at once and
    // give 0 instead of 2.4.
    EXPECT_NEAR(SecondsUntil([] { return !Hud().IsShowingBestScore(); }), 2.4, 0.05);
    EXPECT_THAT(TracedNames("sound"), Contains("NewRecord"));
    EXPECT_THAT(TracedNames("sound"), testing::Not(Contains("WellSpotted")));
    EXPECT_TRUE(HasText("THIS MONTH"));
}

// The records hold all that a pair earns at once; the HUD shows the pair's point, then its row's with the
// toast that they earn, and the stage's bonus only with the new board.
TEST_F(HudTest, TheScoreAndItsToastsFollowTheAnimationOfAPairThatIsStoredWhole) {
    // The pair is all there is on the board, so one tap earns everything: 100 + 1 for the pair, +
    // 10 for the row, + 150 for the stage = 261.
    ContinueClassic({"5 5"}, 2, 100);
    Profile().Score = {110, 500, 500, 500, 500};
    Profile().CurrentGoalScoreType = ScoreType::Day;
    Kavrin::Defines::Ins().IgnoreBestScoreToast = false;
    TapPair({0, 0}, {1, 0});
    EXPECT_EQ(std::pair(Look().score, Look().stage), std::pair(261, 2));
    EXPECT_EQ(Profile().Score.front(), 261);
    EXPECT_EQ(Hud().GetHUDScore(), 101);

    // The day's record is 110, so the pair's 101 does not beat it and the row's 111 does; the
    // toast has to wait for the row.
    EXPECT_NEAR(SecondsUntil([] { return Hud().IsShowingBestScore(); }), 0.17, 0.04);
    EXPECT_EQ(Hud().GetHUDScore(), 111);
    EXPECT_THAT(TracedNames("sound"), Contains("NewRecord"));
    // Waiting for any change from 111, not for 261, makes the next line prove that the bonus
    // arrives in one step.
    EXPECT_NEAR(SecondsUntil([] { return Hud().GetHUDScore() != 111; }), 1.55, 0.04);
    EXPECT_EQ(Hud().GetHUDScore(), 261);
}

TEST_F(HudTest, GemsKeepTheirKindFromThePanelToTheTopBarAndAreCountedOnLanding) {
    StartLevel(GameMode::Gem);
    RestartWithGems({3, 0, 1});
    const auto shown = Hud().GetNode().FindDescendant("panel_gems")->GetAllInChildren<GemUI>();
    ASSERT_EQ(shown.size(), 2U);
    // Kind 1 has the amount 0 and is left out, so the second gem shown is of kind 2. Taking the
    // place in the panel for the kind would give the wrong picture.
    EXPECT_LT(shown[0]->GetNode().WorldRect().max.x, shown[1]->GetNode().WorldRect().min.x);
    EXPECT_EQ(shown[1]->GetNode().Get<engine::Image>()->GetPicture(),
              Play::Gems().Item(Play::GemPictureOf(2)));
    EXPECT_NEAR(SecondsUntil([] { return !Hud().IsInputBlock(); }), 4.2, 0.05);
    EXPECT_THAT(GemBar(), ElementsAre("3", "1"));

    // In a row, "g5:" and a picture stand for a five that carries that gem. Both cells of this
    // pair carry one, of kinds 0 and 2.
    SetBoard({engine::Format("g5:{0} g5:{1} 1", Play::GemPictureOf(0), Play::GemPictureOf(2))});
    TapPair({0, 0}, {1, 0});
    // The landing falls between 0.9 and 1.1 seconds after the tap. Until then the bar keeps its
    // old counts, then 3 becomes 2 and 1 becomes "done".
    Wait(0.9);
    EXPECT_THAT(GemBar(), ElementsAre("3", "1"));
    Wait(0.2);
    EXPECT_THAT(GemBar(), ElementsAre("2", "done"));
    EXPECT_EQ(std::ranges::count(TracedNames("sound"), "GemCollected"), 2);
}

TEST_F(HudTest, AGemAtEitherSideSwellsWithinTheBoardAndBurstsInItsOwnColour) {
    StartLevel(GameMode::Gem);
    // Nine of each kind keep the level going: the two rounds below collect just two gems of kind
    // 1.
    RestartWithGems({9, 9, 9});
    AwaitReady();
    const int picture = Play::GemPictureOf(1);
    const engine::Picture gem = Play::Gems().Item(picture);
    const engine::Rect board = Board().GetNode().FindDescendant("ViewMask")->WorldRect();
    const std::string gemTile = engine::Format("g5:{0}", picture);
    // The two rows mirror each other: the gem lies in column 0, then in column 8, with a plain
    // five beside it, so that a single gem flies.
    const std::pair<Rows, std::pair<CellPos, CellPos>> sides[] = {
        {{gemTile + " 5 1 2 3 4 6 7 8"}, {{0, 0}, {1, 0}}},
        {{"1 2 3 4 6 7 8 5 " + gemTile}, {{7, 0}, {8, 0}}},
    };
    for (const auto& [rows, pair] : sides) {
        SetBoard(rows);
        TapPair(pair.first, pair.second);
        Wait(0.35);
        int flying = 0;
        // Before :: the name Game is looked up as a type, so this is the scene class and not the
        // fixture's method of that name.
        for (const engine::Node* node : Game::UiLayer3()->Children()) {
            const auto* image = node->Get<engine::Image>();
            if (!image || image->GetPicture() != gem) continue;
            ++flying;
            EXPECT_GE(node->WorldRect().min.x, board.min.x - 1e-3f);
            EXPECT_LE(node->WorldRect().max.x, board.max.x + 1e-3f);
        }
        // Without this count the bounds above would also pass if no gem had been found in the
        // layer.
        EXPECT_EQ(flying, 1);
        // Together with the 0.35 before, this is 1.05 seconds after the tap, when the gem has
        // landed and its burst is still there to be read.
        Wait(0.7);
        const auto bursts = Hud().GetNode().FindDescendant("effects")->GetAllInChildren<ParticleController>();
        ASSERT_FALSE(bursts.empty());
        for (const auto* burst : bursts) {
            for (const auto& particles : burst->childParticles)
                EXPECT_EQ(particles->GetColor(), Play::Gems().GetColorForAnim(picture));
        }
        AwaitReady();
    }
}

TEST_F(HudTest, AGemWithoutASlotIsCountedWithoutAFlight) {
    StartLevel(GameMode::Gem);
    // Only kind 0 has a slot, while the gem on the board is of kind 1. It has nowhere to fly to,
    // yet the profile must count it.
    RestartWithGems({3});
    SetBoard({engine::Format("g5:{0} 5 1", Play::GemPictureOf(1))});
    TapPair({0, 0}, {1, 0});
    AwaitReady();
    EXPECT_EQ(Profile().GemModeCollectedCur().Count(1), 1);
}

TEST_F(HudTest, AMechanicIsExplainedBeforeItsLevelUntilOneIsWon) {
    StartLevel(GameMode::Block, SubGameMode::None, false);
    // The dialog is left once by each button and the level restarted without a win, so it has to
    // come up a third time after the loop.
    for (const char* button : {"continue", "close"}) {
        Click(button);
        AwaitNoDialog();
        AwaitReady();
        GameManager::Ins().OnRestart();
    }
    EXPECT_TRUE(HasDialog("MechanicTutorial"));
    ASSERT_THAT(TracedNames("event"), Contains("tutorial_mechanic_continue"));
    const auto events = Traced("event");
    const auto close = std::ranges::find(events, "tutorial_mechanic_close", &engine::TraceEntry::name);
    ASSERT_NE(close, events.end());
    EXPECT_EQ(std::get<std::string>(close->params.at("name")), "block");
    // Two runs got past the dialog and showed their target; the third still waits behind it.
    EXPECT_EQ(std::ranges::count(TracedNames("sound"), "ShowTarget"), 2);
}

TEST_F(HudTest, WithoutHintsAVideoGrantsSomeAndShowsNone) {
    ContinueClassic({"5 5 1 2"});
    GlobalInfo::Info().NumHints = 0;
    // The number was written straight into GlobalInfo, so the buttons are brought in line with it
    // here.
    Hud().UpdateBoosterNumbers();
    Wait(5);
    EXPECT_TRUE(HasText("+"));
    Click("hint");
    Click("ad_close");
    Await("the reward", [this] { return Look().hints > 0; });
    EXPECT_FALSE(HasText("+"));
    // The tap that led to the video must not also spend a hint, so no tile is highlighted.
    EXPECT_TRUE(Board().HintHighlightTiles().empty());
    EXPECT_THAT(TracedNames("event"), Contains("get_hint_with_reward"));
}

TEST_F(HudTest, AddGoesThroughAnInterstitialOnlyOnceThePacingHasPassed) {
    SetSettings({{"ads", "all"}});
    ContinueClassic({"1 2 3"});
    Click("add");
    // Look().adds is what is left. The first tap takes one at once; the second leaves it at 4
    // until the ad is closed, and then it falls to 3.
    EXPECT_EQ(Look().adds, 4);
    Wait(Kavrin::Defines::Ins().TimePacingAddRow + 1);
    Click("add");
    Await("the ad", [] { return HasButton("ad_close"); });
    EXPECT_EQ(Look().adds, 4);
    Click("ad_close");
    Await("the added rows", [this] { return Look().adds == 3; });
}

TEST_F(HudTest, APlayerWithoutAPairIsPointedToAddAfterThreeMinutes) {
    nlohmann::json profile = SavedClassicGame({"1 2 3"});
    profile["checkHandHint"] = 2;
    LaunchToHome(profile);
    Click("continue");
    AwaitReady();
    // The limit is raised to 200 because the default of 30 would end the wait long before the 180
    // seconds are over.
    EXPECT_NEAR(SecondsUntil([] { return HasText("Stuck?"); }, 200), 180, 1);
    Click("add");
    EXPECT_FALSE(HasText("Stuck?"));
}

TEST_F(HudTest, TheThemeButtonExplainsItsLockAndLaterEndsItsOwnTutorial) {
    ContinueClassic({"5 5 1 2"});
    auto& themes = Kavrin::ThemeProfileData::Ins();
    // This overrides the state that SetUp seeded, so that the button is locked and answers with a
    // sound instead of a dialog.
    themes.State = Kavrin::ThemeProfileData::NOT_OFFERED;
    Click("theme");
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_THAT(TracedNames("sound"), Contains("ButtonDisable"));

    for (int stage = 0; stage < 3; ++stage) themes.NextStage();
    Wait(1);
    // While the theme tutorial runs the other buttons are held back; opening and closing the theme
    // dialog is what releases the input.
    EXPECT_FALSE(HasButton("home"));
    Click("theme");
    Click("close");
    AwaitNoDialog();
    EXPECT_TRUE(Look().ready);
    EXPECT_EQ(themes.State, Kavrin::ThemeProfileData::TUTORIAL_SHOWN);
}

TEST_F(HudTest, PraiseShowsOncePerStageAndTakesNoTaps) {
    // Two pairs that meet across a row end are laid into the filler: the fives of rows 0 and 1,
    // then the sevens of rows 1 and 2. Nine rows make the board long enough for a tile under the
    // banner.
    Rows rows = Filler(9);
    rows[0] = "1 2 1 2 1 2 1 2 5";
    rows[1] = "5 4 3 4 3 4 3 4 7";
    rows[2] = "7 2 1 2 1 2 1 2 1";
    ContinueClassic(rows);
    TapPair({8, 0}, {0, 1});
    Wait(0.6);
    EXPECT_TRUE(HasText("Well spotted!"));
    TapCell(4, 6);
    EXPECT_TRUE(Tile(4, 6).IsSelected()) << "the tile under the banner";

    Wait(2);
    TapPair({8, 1}, {0, 2});
    Wait(0.6);
    // The second pair really was taken, so the missing praise is not due to a missed tap.
    EXPECT_FALSE(Tile(0, 2).IsActive());
    EXPECT_FALSE(HasText("Well spotted!"));
}

}  // namespace

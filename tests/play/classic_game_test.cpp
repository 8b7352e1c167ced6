/*
 * Plays classic games from prepared boards by tapping cells, then checks the score, board, dialogs
 * and traced events. A board row is a string of numbers in which a negative number is a cleared
 * cell and a dot is an empty one; a cell is addressed by column, then row. Saved games start at
 * 100 points unless a test passes another score. Taps start animations and refills, so most tests
 * call AwaitReady before they read the settled board, and those that skip it check what happens in
 * between.
 */
#include "data/records/user_profile_data.h"
#include "data/server/game_server.h"
#include "game/flow/game_manager.h"
#include "support/game_test.h"

namespace {

using testing::Contains;
using testing::Not;

class ClassicGame : public GameTest {
protected:
    void OfferRevive(bool offer) {
        SetRemote({{"ReviveConfig", {{"classic", offer}, {"journey", true}, {"freecontinue", 1}}}});
    }
    int Count(const std::string& kind, const std::string& name) {
        return static_cast<int>(std::ranges::count(TracedNames(kind), name));
    }
    // Returns the first match in the trace, so a test that wants a later event of the same name
    // must clear the trace first. A missing event throws instead of returning empty parameters,
    // which could hide the failure.
    engine::TraceParams Event(const std::string& name) {
        for (const auto& event : Traced("event")) {
            if (event.name == name) return event.params;
        }
        throw DriveError("no event " + name);
    }
    static Kavrin::UserProfileData& Profile() { return Kavrin::UserProfileData::Ins(); }
};

TEST_F(ClassicGame, ScoresByDistanceAndSurvivesClosing) {
    ContinueClassic({"5 5 1 2 -1 -1 8 9 3", "7 4 -1 -1 -1 -1 -1 6 2"});
    // 1 and 9 add up to ten, but the 2 and 8 between them are still there. The same two cells
    // clear as the last move below.
    TapPair({2, 0}, {7, 0});
    EXPECT_THAT(TracedNames("haptic"), Contains("HTC_MATCH_FAILED"));
    EXPECT_FALSE(Look().ready);
    EXPECT_EQ(Look().score, 100);

    // Neighbours pay 1, a pair across cleared cells 4, and a pair across the end of a row 2. The
    // last move pays 4 for its pair and 10 for the row it empties: 111 + 4 + 10 = 125.
    const struct {
        CellPos first, second;
        int score;
    } moves[] = {{{0, 0}, {1, 0}, 101},
                 {{3, 0}, {6, 0}, 105},
                 {{8, 0}, {0, 1}, 107},
                 {{1, 1}, {7, 1}, 111},
                 {{2, 0}, {7, 0}, 125}};
    for (const auto& move : moves) {
        TapPair(move.first, move.second);
        AwaitReady();
        EXPECT_EQ(Look().score, move.score);
        EXPECT_EQ(Look().shown, Look().board);
    }
    // The emptied top row is removed and the second row moves up into its place.
    const Rows left = {"-7 -4 -1 -1 -1 -1 -1 -6 2"};
    EXPECT_EQ(Look().board, left);

    Restart();
    Click("continue");
    AwaitReady();
    EXPECT_EQ(Look().board, left);
    EXPECT_EQ(Look().shown, left);
    EXPECT_EQ(Look().score, 125);
}

TEST_F(ClassicGame, ASecondTapDeselectsAndAnUnrelatedTileTakesTheSelectionOver) {
    ContinueClassic({"5 5 1 9 2"});
    // The second tap on column 0 must deselect it, or the 5 in column 1 would complete a pair. The
    // 1 then takes the selection from that 5, and the 9 tapped next pairs with it.
    for (const int x : {0, 0, 1, 2}) TapCell(x, 0);
    EXPECT_EQ(Look().score, 100);
    TapCell(3, 0);
    AwaitReady();
    EXPECT_EQ(Look().board, Rows{"5 5 -1 -9 2 . . . ."});
    // The failure haptic is for numbers that fit but are blocked, not for a change of selection.
    EXPECT_THAT(TracedNames("haptic"), Not(Contains("HTC_MATCH_FAILED")));
}

TEST_F(ClassicGame, AClearedStagePaysItsBonusAndDealsTheNext) {
    // The 2 is the number of add-rows left, which finish_stage reports below. The first entry of
    // LevelStageMode puts the classic game at stage 4.
    nlohmann::json profile = SavedClassicGame({"5 5"}, 2);
    profile["LevelStageMode"] = {4, 1, 1, 1, 1, 1};
    LaunchToHome(profile);
    Click("continue");
    TapPair({0, 0}, {1, 0});
    AwaitDialog("RateUs");
    AwaitReady();

    // Points are multiplied by the stage: 1 x 4 for the pair, 10 x 4 for the row and 150 x 4 for
    // the stage, on top of the starting 100.
    EXPECT_EQ(Look().score, 100 + 4 + 40 + 600);
    EXPECT_EQ(Look().stage, 5);
    EXPECT_GE(Look().board.size(), 3U);
    EXPECT_EQ(Look().shown, Look().board);
    EXPECT_EQ(Event("finish_stage"), (engine::TraceParams{{"stage", 4}, {"add_row_left", 2}}));
    EXPECT_EQ(Event("classic_end").at("current_score"), engine::TraceValue(744));
    EXPECT_EQ(Event("classic_start").at("current_stage"), engine::TraceValue(5));

    // The next stage starts with the add-rows put back, and reports them if none is used.
    ClearTrace();
    SetBoard({"5 5"});
    TapPair({0, 0}, {1, 0});
    AwaitReady();
    EXPECT_EQ(Event("classic_end").at("addrow_left"), engine::TraceValue(5));
}

TEST_F(ClassicGame, AddIsRefusedFromAPairUntilTheRefill) {
    ContinueClassic({"5 5"});
    const int adds = Look().adds;
    TapPair({0, 0}, {1, 0});
    for (int frame = 0; frame < 100; ++frame) {
        // Calling the manager directly bypasses the button, so the booster itself has to refuse.
        // The button may stay for the first frames, but from frame 13 it must be gone until the
        // refill is over.
        GameManager::Ins().UseBooster(Booster::Add);
        ASSERT_TRUE(frame <= 12 || !HasButton("add")) << "frame " << frame;
        Frame();
    }
    AwaitReady();
    EXPECT_GE(Look().adds, adds);
    EXPECT_EQ(Count("event", "use_add_row"), 0);
}

TEST_F(ClassicGame, LeavingDuringTheRefillLosesNothing) {
    ContinueClassic({"5 5"});
    TapPair({0, 0}, {1, 0});
    // Half a second in, the refill is still running, so stage and bonus must already be saved. At
    // stage 1 that is 100 + 1 + 10 + 150 = 261.
    Wait(0.5);
    Kill();
    LaunchToMain();
    Click("continue");
    AwaitReady();
    EXPECT_EQ(Look().stage, 2);
    EXPECT_EQ(Look().score, 261);
    EXPECT_GE(Look().board.size(), 3U);
}

TEST_F(ClassicGame, AddCopiesTheNumbersAndAHintIsSpentOncePerPair) {
    ContinueClassic({"1 2 3"});
    const int hints = Look().hints;
    Click("hint");
    EXPECT_EQ(Look().hints, hints) << "there is no pair to show";

    SetBoard({"1 2 1"});
    Click("add");
    AwaitReady();
    // The copies continue right after the last number, and one of the five add-rows is spent.
    EXPECT_EQ(Look().board, Rows{"1 2 1 1 2 1 . . ."});
    EXPECT_EQ(Look().shown, Look().board);
    EXPECT_EQ(Look().adds, 4);

    // The second press shows the same unplayed pair, so it costs nothing and sends no event. A
    // press may open a dialog, which has to be closed before the board is ready again.
    for (int press = 0; press < 2; ++press) {
        Click("hint");
        Wait(1);
        if (HasButton("close")) Click("close");
        AwaitReady();
    }
    EXPECT_EQ(Look().hints, hints - 1);
    EXPECT_EQ(Count("event", "use_hint"), 1);
}

TEST_F(ClassicGame, ALossCanBeRevivedOnceForFreeAndThenRetried) {
    OfferRevive(true);
    // With no add-rows left, clearing the fives leaves 1 and 2, which do not pair, so the game is
    // lost at once.
    ContinueClassic({"5 5 1 2"}, 0);
    TapPair({0, 0}, {1, 0});
    AwaitDialog("Revive");
    Click("revive");
    AwaitReady();
    EXPECT_EQ(Look().adds, 1);

    // This add-row leaves no pair either.
    Click("add");
    AwaitDialog("Revive");
    Click("cancel");
    AwaitDialog("GameOver");
    Click("retry");
    AwaitReady();
    EXPECT_EQ(Look().score, 0);
    EXPECT_GT(Look().adds, 1);
    // Both answers are reported, the accepted offer and the cancelled one.
    EXPECT_EQ(Count("event", "revive_result"), 2);
}

TEST_F(ClassicGame, NothingLeadsAwayFromALossBeforeItsOffer) {
    SeedRecord("ThemeProfileData", {{"State", 2}});
    ContinueClassic({"5 5 1 2"}, 0);
    TapPair({0, 0}, {1, 0});
    Tap("theme");
    EXPECT_FALSE(HasDialog("CustomTheme"));
    Await("the loss", [] { return !HasButton("home"); });
    EXPECT_FALSE(HasDialog("Revive")) << "the way home closes before the offer comes";
    // Waiting for either button catches a home button that comes back before the offer does.
    Await("the offer", [] { return HasButton("home") || HasButton("revive"); });
    EXPECT_FALSE(HasButton("home"));
}

TEST_F(ClassicGame, APraiseDoesNotFollowThePlayerHome) {
    ContinueClassic({"5 -1 -1 -1 -1 -1 -1 5 2"});
    // The fives meet across six cleared cells, and this long match brings up the praise that must
    // vanish on the way home.
    TapPair({0, 0}, {7, 0});
    AwaitDialog("Effect");
    Click("home");
    AwaitScreen("PortalScreen");
    AwaitNoDialog();
}

TEST_F(ClassicGame, ASettingsDialogThatIsClosingStartsNoTutorial) {
    StartClassic();
    Click("settings");
    Click("close");
    // The tap lands while the dialog is still closing and must have no effect.
    Tap("tutorial");
    AwaitReady();
    EXPECT_EQ(ScreenName(), "ClassicGameScreen");
}

TEST_F(ClassicGame, ADeadSavedBoardIsLostWhenContinued) {
    OfferRevive(false);
    LaunchToHome(SavedClassicGame({"1 2 3"}, 0));
    Click("continue");
    AwaitDialog("GameOver");
    Click("home");
    AwaitScreen("PortalScreen");
    // A lost game must not be offered again, so its save has to be gone by now.
    Wait(1);
    EXPECT_FALSE(HasButton("continue"));
}

TEST_F(ClassicGame, ADeadSavedBoardDoesNotEndTheNewGameThatReplacesIt) {
    LaunchToHome(SavedClassicGame({"1 2 3"}, 0));
    Click("new_game");
    Click("confirm");
    AwaitReady();
    // The wait gives a loss left over from the replaced board time to appear.
    Wait(3);
    EXPECT_THAT(Dialogs(), testing::IsEmpty());
    EXPECT_TRUE(PlayMove());
}

TEST_F(ClassicGame, ABrokenSavedBoardIsReplacedByANewOne) {
    nlohmann::json profile = SavedClassicGame({});
    // The save is JSON text inside the profile's JSON. Its only cell has a column and nothing
    // else, so no board can be built from it.
    profile["SaveGameBoard"][0]["save"] = R"({"board": [{"x": 3}], "NumAdd": 1})";
    LaunchToHome(profile);
    Click("continue");
    AwaitReady();
    EXPECT_GE(Look().board.size(), 3U);
    EXPECT_TRUE(PlayMove());
}

TEST_F(ClassicGame, GoingHomeKeepsTheBoardAndFocusLostThereDoesNotTouchIt) {
    StartClassic();
    ASSERT_TRUE(PlayMove());
    AwaitReady();
    const GameLook before = Look();
    Click("home");
    AwaitScreen("PortalScreen");
    // Losing focus or pausing on the home screen must not overwrite the board kept when the game
    // was left.
    SetFocus(false);
    SetPause(true);
    Restart();
    Click("continue");
    AwaitReady();
    EXPECT_EQ(Look().board, before.board);
    EXPECT_EQ(Look().score, before.score);
}

TEST_F(ClassicGame, PassingABestRaisesOnlyThePeriodsThatWereBeaten) {
    // The fives pair across a cleared cell for 4 points, so 4996 becomes exactly 5000. That beats
    // 4997 and 4999, while the period already at 5000 is only equalled and does not count as
    // beaten.
    nlohmann::json profile = SavedClassicGame({"5 -1 5 2"}, 5, 4996);
    LaunchToHome(profile);
    Profile().lastLoginDate = Now();
    Profile().Score = {4997, 4999, 5000, 6000, 6000};
    Click("continue");
    TapPair({0, 0}, {2, 0});
    EXPECT_EQ(Profile().Score, (std::vector{5000, 5000, 5000, 6000, 6000}));
    EXPECT_EQ(GameManager::Ins().BestScoreType, ScoreType::Week);
    EXPECT_EQ(Count("event", "highest_score"), 0);
    EXPECT_TRUE(std::ranges::all_of(Profile().ListScoreOrder, &ScorePopup::IsShown));
}

TEST_F(ClassicGame, ASupportGrantAppliesOncePerVersion) {
    LaunchToHome();
    const std::string device = Kavrin::Server::GameServer::GetUDID();
    const nlohmann::json grant{{"UDID", device}, {"Version", 7}, {"Stage", 6}, {"Score", 900}};
    SetRemote({{"SupportStageClassic", {{"Users", {grant}}}}});
    // The grant is set after launch, so the restart lets the app start with it. The first new game
    // takes stage 6 and 900 points; the next one under the same version begins at stage 1 with 0.
    Restart();
    Click("new_game");
    AwaitReady();
    EXPECT_EQ(std::pair(Look().stage, Look().score), std::pair(6, 900));
    GameManager::Ins().RestartGame();
    EXPECT_EQ(std::pair(Look().stage, Look().score), std::pair(1, 0));
}

}  // namespace

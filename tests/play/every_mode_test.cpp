/*
 * Plays each kind of game through the user interface and checks what leaving, losing, reviving,
 * retrying and winning do to the board, the score, the saved game and the traced events. The
 * parameterized tests start with Enter for their kind; the later ones pin down single transitions
 * such as the next level or the tutorial. Look() is the common yardstick: it gives the logical
 * board and the board as shown, and the two must agree once AwaitReady has returned.
 */
#include "data/content/journey.h"
#include "data/records/user_profile_data.h"
#include "game/flow/game_manager.h"
#include "support/level_test.h"

namespace {

class EveryMode : public LevelTest, public testing::WithParamInterface<Kind> {};

// Three moves make the saved state differ from a fresh board, so a game that merely started over
// would fail the comparison.
TEST_P(EveryMode, CanBeLeftAndContinued) {
    Enter(GetParam());
    for (int move = 0; move < 3; ++move) ASSERT_TRUE(PlayMove());
    AwaitReady();
    const GameLook before = Look();
    Click("home");
    AwaitScreen("PortalScreen");
    Restart();

    PressPlay();
    Click("continue");
    AwaitReady();
    EXPECT_EQ(Look().board, before.board);
    // The tiles on the screen are compared with the board from before the restart, so neither a
    // stale drawing nor a wrongly restored board can pass.
    EXPECT_EQ(Look().shown, before.board);
    EXPECT_EQ(Look().score, before.score);
    EXPECT_EQ(Look().adds, before.adds);
}

// The revival grants one add, and the second loss is refused a revival so that the path through
// "GameOver" to a retry is taken as well.
TEST_P(EveryMode, CanBeLostRevivedLostAgainAndRetried) {
    Enter(GetParam());
    LoseGame();
    Click("revive");
    AwaitReady();
    EXPECT_EQ(Look().adds, 1);

    LoseGame();
    Click("cancel");
    AwaitDialog("GameOver");
    Click("retry");
    AwaitReady();
    EXPECT_EQ(Look().score, 0);
    EXPECT_GE(Look().board.size(), 3U);
    EXPECT_EQ(Look().shown, Look().board);
}

// An empty string under the game's key means that there is nothing to continue. The count must be
// exactly 1, so an end that is reported twice fails too.
TEST_P(EveryMode, CanBeWonAndLeavesNothingToContinue) {
    Enter(GetParam());
    WinLevel();
    EXPECT_EQ(Kavrin::UserProfileData::Ins().GetSaveGamePlay(GameManager::Ins().GetGameplayKey()), "");
    const char* winEvent = GetParam().play == GamePlay::Daily ? "dailychallenge_end" : "level_end";
    EXPECT_EQ(std::ranges::count(TracedNames("event"), winEvent), 1);
}

// Hinted pairs may clear the level or run out, so both endings are accepted; what fails is a game
// that stops anywhere else.
TEST_P(EveryMode, ComesToAnEndByHintedPairs) {
    Enter(GetParam());
    EXPECT_THAT(PlayToEnd(), testing::AnyOf("Win", "Revive"));
}

// PrintToStringParamName builds the test names from the printed Kind, so a new kind has to print
// as a unique name of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryMode,
                         testing::Values(Kind{GamePlay::Daily, GameMode::Score},
                                         Kind{GamePlay::Journey, GameMode::Score},
                                         Kind{GamePlay::Journey, GameMode::Score, SubGameMode::Ice},
                                         Kind{GamePlay::Journey, GameMode::Block},
                                         Kind{GamePlay::Journey, GameMode::Gem},
                                         Kind{GamePlay::SpecialEvent, GameMode::Score},
                                         Kind{GamePlay::SpecialEvent, GameMode::Block},
                                         Kind{GamePlay::SpecialEvent, GameMode::Gem}),
                         testing::PrintToStringParamName());

// The first round stays on the score screen and the second has to change to the gem screen, so
// both the reuse and the change of a screen are covered.
TEST_F(LevelTest, TheNextLevelStartsAfreshOnTheScreenOfItsMode) {
    Enter({GamePlay::Journey, GameMode::Score});
    // The first journey opens with two score levels, then a gem level.
    for (const std::string mode : {"Score", "Gem"}) {
        WinLevel();
        Click("next");
        AwaitReady();
        EXPECT_EQ(ScreenName(), mode + "GameScreen");
        EXPECT_EQ(std::pair(Look().stage, Look().score), std::pair(1, 0));
        EXPECT_EQ(Look().shown, Look().board);
        EXPECT_TRUE(PlayMove());
    }
}

TEST_F(LevelTest, ThereIsNoLevelAfterTheLastButHome) {
    Enter({GamePlay::Journey, GameMode::Score});
    WinLevel();
    // One past the last level: with 12 levels this would be 13. It is set after the win, just
    // before the button reads it.
    Kavrin::UserProfileData::Ins().journeyLevelToPlay = Journey::Ins().LevelCount() + 1;
    Click("next");
    AwaitScreen("PortalScreen");
}

TEST_F(LevelTest, TheTutorialTakesTapsAfterAWin) {
    Enter({GamePlay::Daily, GameMode::Score});
    WinLevel();
    Click("continue");
    DismissAnnouncements();
    Click("tab_home");
    DismissAnnouncements();
    Click("settings");
    Click("tutorial");
    AwaitScreen("TutorialGameScreen");
    AwaitReady();
}

// The second board is compared with a copy taken before any move, since losing the game changes
// the board.
TEST_F(LevelTest, ARetriedDailyChallengeStartsFromTheSameBoard) {
    Enter({GamePlay::Daily, GameMode::Score});
    const Rows first = Look().board;
    LoseGame();
    Click("cancel");
    Click("retry");
    AwaitReady();
    EXPECT_EQ(Look().board, first);
}

// The add-rows are put back when a game is over; its end reports those that were left.
class LostLevelTest : public LevelTest {
protected:
    // Clearing the trace after Enter leaves only the events of this loss to search. The revival is
    // declined only if it is offered, and the ASSERT keeps a missing event from being
    // dereferenced. TraceValue compares type as well as value: the count is a number, but
    // "success" is the text "false".
    void LoseAndExpectAddRowsLeftIn(const Kind& kind, const std::string& event) {
        Enter(kind);
        ClearTrace();
        LoseGame();
        if (HasDialog("Revive")) Click("cancel");
        AwaitDialog("GameOver");
        const auto ends = Traced("event");
        const auto end = std::ranges::find(ends, event, &engine::TraceEntry::name);
        ASSERT_NE(end, ends.end());
        EXPECT_EQ(end->params.at("addrow_left"), engine::TraceValue(0));
        EXPECT_EQ(end->params.at("success"), engine::TraceValue("false"));
    }
};

TEST_F(LostLevelTest, ADayReportsTheAddRowsThatWereLeft) {
    LoseAndExpectAddRowsLeftIn({GamePlay::Daily, GameMode::Score}, "dailychallenge_end");
}

TEST_F(LostLevelTest, AJourneyLevelReportsTheAddRowsThatWereLeft) {
    LoseAndExpectAddRowsLeftIn({GamePlay::Journey, GameMode::Score}, "level_end");
}

}  // namespace

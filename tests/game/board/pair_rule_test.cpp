/*
 * Checks which two cells may be combined, what a combined pair changes on the board, and how hints
 * and the lost state follow from the same rule. Take carries a pair out: it clears the cells,
 * thaws ice beside them and removes rows left without a number. Coordinates used after a Take
 * therefore refer to the board as it stands after the rows have moved up.
 */
#include "game/board/pair_rule.h"

#include "board_fixture.h"

namespace {

using enum NumberCombineResult;

TEST(PairRule, DecidesByValuesAndPath) {
    // A path may run over cleared cells and on into the next row: from the 6 at (6, 0) it crosses
    // (7, 0), (8, 0) and (0, 1) to the 4 at (1, 1), and 6 + 4 is 10. A number, wood or ice on the
    // way stops it.
    const struct {
        const char* name;
        Rows rows;
        CellPos a, b;
        NumberCombineResult result;
    } cases[] = {
        {"equal", {"3 3"}, {0, 0}, {1, 0}, SAME_VALUE},
        {"two fives add up to ten", {"5 5"}, {0, 0}, {1, 0}, ADDITIONAL},
        {"unrelated digits", {"4 5"}, {0, 0}, {1, 0}, WRONG_COMBINE},
        {"the same cell", {"5 5"}, {0, 0}, {0, 0}, WRONG_COMBINE},
        {"empty slots", {"5 . ."}, {1, 0}, {2, 0}, WRONG_COMBINE},
        {"outside the grid", {"5 5"}, {0, 0}, {-1, 0}, WRONG_COMBINE},
        {"across cleared cells", {"3 -1 -1 g7"}, {0, 0}, {3, 0}, ADDITIONAL},
        {"a number between", {"3 1 7"}, {0, 0}, {2, 0}, WRONG_COMBINE},
        {"wood between", {"3 W 7"}, {0, 0}, {2, 0}, WRONG_COMBINE},
        {"ice between", {"3", "i1", "7"}, {0, 0}, {0, 2}, WRONG_COMBINE},
        {"a column", {"3 1", "-2 4", "7"}, {0, 0}, {0, 2}, ADDITIONAL},
        {"diagonal neighbours", {"1 3 2", "7 4"}, {1, 0}, {0, 1}, ADDITIONAL},
        {"a long diagonal", {"3 1", "2 -4 2", "1 1 3"}, {0, 0}, {2, 2}, SAME_VALUE},
        {"a blocked diagonal", {"3", ". 4", ". . 3"}, {0, 0}, {2, 2}, WRONG_COMBINE},
        {"into the next row", {"1 1 1 1 1 1 6 -1 -1", "-2 4"}, {6, 0}, {1, 1}, ADDITIONAL},
        {"blocked in the next row", {"1 1 1 1 1 1 6 -1 -1", "2 4"}, {6, 0}, {1, 1}, WRONG_COMBINE},
        {"reading order over a whole row", {"6", ".", ". 4"}, {0, 0}, {1, 2}, WRONG_COMBINE},
    };
    for (const auto& c : cases) {
        // Each call gets a new board, since an accepted pair changes the cells and would spoil the
        // reversed check.
        EXPECT_EQ(TestBoard(c.rows).Take(c.a, c.b), c.result) << c.name;
        EXPECT_EQ(TestBoard(c.rows).Take(c.b, c.a), c.result) << c.name << ", reversed";
    }
}

TEST(PairRule, ClearedWoodAndIceStillBlock) {
    for (const TileType kind : {TileType::Block, TileType::Ice}) {
        TestBoard board({"3 -1 7"});
        // Works on a copy and hands it back. The cell keeps its cleared value -1 and only its kind
        // changes, so the 3 and the 7, which would otherwise add up to ten across it, must be kept
        // apart by the kind alone.
        BoardGrid grid = board.logic.Board();
        (*grid.GetLine(0))[1].tileType = kind;
        board.logic.SetBoardByDynamicArray(grid);
        EXPECT_FALSE(board.Accepts({0, 0}, {2, 0}));
        EXPECT_FALSE(board.logic.FindHint());
    }
}

TEST(PairRule, ThawsOnlyTheIceBesideThePair) {
    TestBoard board({"i1 i2 1", "i3 5 5 i4", "1 1 i6 i7"});
    board.Take({1, 1}, {2, 1});
    // Ice thaws above, below, left and right of either cell. i1 and i7 touch the pair only at a
    // corner and stay frozen.
    EXPECT_EQ(board.Text(), (Rows{"i1 2 1 . . . . . .", "3 -5 -5 4 . . . . .", "1 1 6 i7 . . . . ."}));
}

TEST(PairRule, RemovesRowsLeftWithoutANumberAndKeepsTheViewFilled) {
    TestBoard board({"1 2", "W -1 4", "-2 -2 6", "i9"});
    board.Take({2, 2}, {2, 1});
    // Row 1 keeps only wood and cleared cells, row 2 only cleared ones, so both go. Their indices
    // are those from before the removal, in ascending order, although the pair was given from row
    // 2 first.
    EXPECT_EQ(board.removed, (std::vector{1, 2}));
    EXPECT_EQ(board.Text(), (Rows{"1 2 . . . . . . .", "i9 . . . . . . . ."}));
    EXPECT_EQ(board.logic.Board().Height(), 10);
    // The row with i9 moved up from 3 to 1, and the position stored inside its cells has to move
    // with it.
    EXPECT_EQ(board.logic.Board().Get(0, 1).y, 1);
}

TEST(PairRule, CountsTheWoodThatGoesWithTheRowsThatThePairEmpties) {
    TestBoard board({"W 5 5 W", "4 4 W", "6 6 7"});
    board.Take({1, 0}, {2, 0});
    EXPECT_EQ(board.logic.BlocksRemovedByLastPair(), 2);
    // The first pair took row 0 with it, so the 4s are now at the top; after them the 6s are. The
    // 7 then keeps the last row alive, which resets both the list and the count.
    board.Take({0, 0}, {1, 0});
    EXPECT_EQ(board.logic.BlocksRemovedByLastPair(), 1);
    board.Take({0, 0}, {1, 0});
    EXPECT_EQ(board.removed, std::vector<int>{});
    EXPECT_EQ(board.logic.BlocksRemovedByLastPair(), 0);
}

TEST(PairRule, ABoardTallerThanTheViewShrinks) {
    Rows rows(12, "1 2 3");
    rows[2] = "5 5";
    TestBoard board(rows);
    board.Take({0, 2}, {1, 2});
    EXPECT_EQ(board.removed, std::vector{2});
    // Twelve rows exceed the ten of the view, so no empty row is added for the one removed.
    EXPECT_EQ(board.logic.Board().Height(), 11);
}

TEST(PairRule, ClassifiesDistance) {
    const struct {
        CellPos a, b;
        Distance distance;
    } cases[] = {
        {{4, 4}, {5, 5}, Distance::None},
        {{8, 3}, {0, 4}, Distance::LastAndFirstShort},
        {{0, 3}, {8, 4}, Distance::LastAndFirstLong},
        {{2, 0}, {6, 1}, Distance::LastAndFirstLong},
        {{3, 2}, {5, 2}, Distance::Short},
        {{0, 0}, {5, 5}, Distance::Short},
        {{0, 2}, {6, 2}, Distance::Long},
        {{1, 0}, {1, 6}, Distance::Long},
        {{7, 0}, {1, 6}, Distance::Long},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassifyDistance(c.a, c.b), c.distance) << c.a.Index() << " " << c.b.Index();
        EXPECT_EQ(ClassifyDistance(c.b, c.a), c.distance);
    }
}

TEST(Hint, PrefersBelowThenReadingOrderThenTheDiagonals) {
    const struct {
        Rows rows;
        CellPos partner;
    } cases[] = {
        {{"W 3 3", "3 3 3"}, {1, 1}},
        {{"W 3 3", "3 W 3"}, {2, 0}},
        {{"W 3 W", "3 W 3"}, {2, 1}},
        {{"W 3 W", "3 W W"}, {0, 1}},
    };
    for (const auto& c : cases) {
        const auto hint = TestBoard(c.rows).logic.FindHint();
        ASSERT_TRUE(hint);
        EXPECT_EQ(CellPos::Of(hint->from), (CellPos{1, 0}));
        EXPECT_EQ(CellPos::Of(hint->to), c.partner);
    }
}

// A hint the rule would refuse leaves the player stuck: the game is then never lost either.
TEST(Hint, OffersNoPairInReadingOrderPastTheNextRow) {
    TestBoard board({"6", ". . . . . . . . .", ". 4"});
    EXPECT_FALSE(board.Accepts({0, 0}, {1, 2}));
    EXPECT_FALSE(board.logic.FindHint());
    board.context.adds = 0;
    EXPECT_TRUE(board.logic.IsLose());
}

TEST(Lose, NeedsNoPairNoAddRowAndAnOpenGoal) {
    TestBoard board({"1 2 3"}, GameMode::Score);
    EXPECT_FALSE(board.logic.IsLose());
    board.context.adds = 0;
    EXPECT_TRUE(board.logic.IsLose());
    board.context.tutorial = true;
    EXPECT_FALSE(board.logic.IsLose());
    board.context.tutorial = false;
    board.context.goalReached = true;
    EXPECT_FALSE(board.logic.IsLose());
    // The goal is still marked as reached, but in Classic mode it does not prevent a loss. Init
    // leaves the grid in place, so 1 2 3 is judged again.
    board.logic.Init(GameMode::Classic, SubGameMode::None);
    EXPECT_TRUE(board.logic.IsLose());
    board.logic.SetBoardByDynamicArray(ParseBoard({"1 9"}));
    EXPECT_FALSE(board.logic.IsLose());
}

}  // namespace

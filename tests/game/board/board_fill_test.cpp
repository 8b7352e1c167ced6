/*
 * Checks how digits are generated, how a new or designed board is dealt from them, and what an add
 * row appends. Tests set context.deal, context.gems or a design first, because Fill reads them
 * when it runs. On a board without numbers Fill deals a new one; on a board that has some it
 * appends copies of those still in play. Random results are tested over fixed seeds, so a failing
 * seed fails again on the next run.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "board_fixture.h"
#include "game/board/board_generator.h"
#include "game/board/digit_tuning.h"
#include "game/board/level_design.h"

namespace {

// Takes the values in list order and leaves out each cell whose value is not positive, such as a
// cleared one, which is stored as a negative number. Ice and gems count, since they carry a digit.
DigitList DigitsOf(const TestBoard& board) {
    DigitList digits;
    for (const auto& cell : board.logic.Board().ToList()) {
        if (cell.value > 0) digits.push_back(cell.value);
    }
    return digits;
}

// Compares each pair of cells once and no cell with itself, so a list of one or none gives false.
bool AnyTouch(const CellList& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (CellPos::Of(cells[i]).Touches(CellPos::Of(cells[j]))) return true;
        }
    }
    return false;
}

TEST(Generator, DealsTheWantedReadyPairsOnNearlyEverySeed) {
    constexpr int SEEDS = 300;
    for (const int wanted : {1, 2, 3, 5}) {
        int exact = 0;
        for (int seed = 0; seed < SEEDS; ++seed) {
            PlainBoardContext context(seed);
            const DigitList digits =
                BoardGenerator(context, {.readyPairs = wanted}).MatchControlList(3, 9, 27);
            ASSERT_EQ(digits.size(), 27U);
            ASSERT_TRUE(std::ranges::all_of(digits, [](int digit) { return digit >= 1 && digit <= 9; }));
            exact += std::ssize(DisjointReadyPairs(digits)) == wanted ? 1 : 0;
        }
        // The generator may miss the wanted number on some seeds, so the test asks for a share:
        // 300 * 85 / 100 is 255, and at least 256 seeds must hit it exactly.
        EXPECT_GT(exact, SEEDS * 85 / 100) << wanted << " pairs";
    }
}

TEST(Generator, EndsWhenTheWantedPairsAreImpossible) {
    PlainBoardContext context;
    // A million pairs cannot fit into 30 digits. The call must still return, with the full count
    // of digits, instead of trying until the target is met.
    EXPECT_EQ(BoardGenerator(context, {.readyPairs = 1'000'000}).MatchControlList(4, 9, 30).size(), 30U);
    EXPECT_EQ(BoardGenerator(context, {.readyPairs = -3}).MatchControlList(1, 9, 1).size(), 1U);
}

TEST(Generator, FlagsOnlyThePositionsOfReadyPairs) {
    const DigitList digits = {1, 2, 1, 2, 1, 2, 1, 5, 5,  //
                              5, 4, 3, 4, 3, 4, 3, 4, 3};
    std::vector<bool> expected(digits.size());
    // The 5s at 7 and 8 are side by side, and 8 and 9 follow each other in reading order across
    // the row end. The two pairs share position 8, yet all three positions are flagged.
    expected[7] = expected[8] = expected[9] = true;
    EXPECT_EQ(GetMatchedIndicesList(digits), expected);
}

TEST(Generator, PlacesTheSmallestMissingDigitOnce) {
    // Both 4 and 6 are missing here, and one call may place only the 4. With no other 4 and no 6
    // around, the new digit has nothing to pair with wherever it lands.
    const DigitList before = {1, 2, 1, 2, 1, 2, 1, 2, 1, 3, 5, 7, 5, 3,
                              5, 7, 5, 3, 9, 8, 9, 8, 9, 8, 9, 8, 9};
    DigitList digits = before;
    engine::Random random(4);
    ForceInitAllNumbers(digits, random);
    EXPECT_EQ(std::ranges::count(digits, 4), 1);
    EXPECT_EQ(std::ranges::count(digits, 6), 0);
    EXPECT_TRUE(DisjointReadyPairs(digits).empty());
}

TEST(NewBoard, FollowsFromTheSeedAndFillsTheView) {
    const auto deal = [](int seed) {
        TestBoard board({}, GameMode::Classic, SubGameMode::None, seed);
        board.context.deal.numbers = 30;
        // The returned list includes the empty slots that fill the view: 30 numbers and 60 empty
        // slots make ten rows of nine.
        EXPECT_EQ(board.logic.Fill(false).size(), 90U);
        EXPECT_EQ(DigitsOf(board).size(), 30U);
        return board.Text();
    };
    EXPECT_EQ(deal(7), deal(7));
    EXPECT_NE(deal(7), deal(8));
}

// A seed must give its board for good, so any change in the order or the number of draws shows here.
TEST(NewBoard, AndItsAddRowAreFixedByTheSeed) {
    const struct {
        GameMode mode;
        SubGameMode subMode;
        Rows rows;
    } cases[] = {
        {GameMode::Score,
         SubGameMode::Ice,
         {"2 i9 3 1 5 1 6 2 6", "5 4 8 5 7 5 3 9 7", "1 7 1 6 8 1 i2 6 2", "3 i2 5 7 5 7 5 2 9",
          "3 1 5 1 6 2 6 5 4", "8 5 7 5 3 i9 7 1 i7", "1 6 i8 1 2 6 2 3 2", "5 7 5 7 5 . . . ."}},
        {GameMode::Block,
         SubGameMode::None,
         {"2 9 3 1 5 1 W 2 6", "5 4 8 5 W 5 3 9 7", "1 7 1 6 8 1 2 6 2", "3 2 5 7 5 W 5 2 9",
          "W 3 1 5 1 2 6 5 4", "8 5 5 3 9 7 W 1 7", "1 6 8 1 2 6 2 3 2", "5 7 5 5 . . . . ."}},
        {GameMode::Gem,
         SubGameMode::None,
         {"g2 9 3 1 5 1 6 2 6", "5 4 8 5 7 5 3 9 7", "1 7 1 6 8 1 g2 6 2", "g3 2 5 7 5 7 5 2 9",
          "3 1 5 1 6 2 6 5 g4", "8 5 7 5 3 9 7 1 7", "g1 6 8 1 2 6 2 3 2", "5 7 5 7 5 . . . ."}},
    };
    for (const auto& [mode, subMode, rows] : cases) {
        TestBoard board({}, mode, subMode, 7);
        board.context.deal = {.stage = 3, .numbers = 34, .readyPairs = 2, .woodBlocks = 3};
        board.logic.Fill(false);
        // Appends to the board just dealt. With ice, 34 numbers become 68, seven full rows and
        // five cells. With wood, three of the 34 cells hold no number, so 31 copies and two new
        // pieces of wood follow, 67 cells in all. A dealt i9 is copied as a plain 9.
        board.logic.Fill(true);
        EXPECT_EQ(board.Text(), rows);
    }
}

TEST(NewBoard, KeepsIceAndWoodOffReadyPairsAndApart) {
    for (int seed = 0; seed < 100; ++seed) {
        TestBoard ice({}, GameMode::Score, SubGameMode::Ice, seed);
        TestBoard wood({}, GameMode::Block, SubGameMode::None, seed);
        // Stage 2 gives two ice tiles here, while the number of wood tiles is set directly through
        // woodBlocks.
        ice.context.deal.stage = 2;
        wood.context.deal.woodBlocks = 3;
        for (auto [board, kind, count] :
             {std::tuple(&ice, TileType::Ice, 2U), {&wood, TileType::Block, 3U}}) {
            board->context.deal.readyPairs = 1;
            board->logic.Fill(false);
            const CellList tiles = board->OfKind(kind);
            ASSERT_EQ(tiles.size(), count) << "seed " << seed;
            EXPECT_FALSE(AnyTouch(tiles));
            const auto flags = GetMatchedIndicesList(DigitsOf(*board));
            for (const auto& tile : tiles) EXPECT_FALSE(flags[CellPos::Of(tile).Index()]);
        }
    }
}

TEST(NewBoard, TheFirstIceLiesBesideAReadyPair) {
    for (int seed = 0; seed < 50; ++seed) {
        TestBoard board({}, GameMode::Score, SubGameMode::Ice, seed);
        board.context.deal.iceNearPairs = true;
        board.logic.Fill(false);
        const ZoBoardItemData ice = board.OfKind(TileType::Ice).at(0);
        const auto flags = GetMatchedIndicesList(DigitsOf(board));
        bool beside = false;
        for (int i = 0; i < std::ssize(flags); ++i) {
            const CellPos at = CellPos::FromIndex(i);
            // The two distances must add up to 1, so only a cell above, below, left or right of
            // the ice counts, not a diagonal one.
            beside |= flags[i] && std::abs(at.x - ice.x) + std::abs(at.y - ice.y) == 1;
        }
        EXPECT_TRUE(beside) << "seed " << seed;
    }
}

TEST(NewBoard, ShowsOneGemOfEachKindStillToCollect) {
    TestBoard board({}, GameMode::Gem);
    board.context.gems = {.kindsInLevel = 3, .kindsToCollect = {0, 2}, .spriteIndex = 4, .spriteCount = 5};
    board.logic.Fill(false);
    std::multiset<int> pictures;
    for (const auto& gem : board.OfKind(TileType::Gem)) pictures.insert(gem.tileTypeSuffix);
    // The picture is the kind shifted by spriteIndex and wrapped at spriteCount: kind 0 gives 4,
    // and kind 2 gives (4 + 2) % 5 = 1. A multiset would also show a kind dealt twice.
    EXPECT_EQ(pictures, (std::multiset{4, 1}));
    EXPECT_FALSE(AnyTouch(board.OfKind(TileType::Gem)));
}

TEST(DesignedBoard, KeepsFixedDigitsAndSpecialTiles) {
    const auto deal = [](GameMode mode, const Rows& rows) {
        const LevelDesign design = LevelDesign::FromRows(rows);
        // The board lives on the heap because its logic refers to the context inside it, so the
        // object must keep its address when the lambda returns it.
        auto board = std::make_unique<TestBoard>(Rows{}, mode);
        board->context.gems.kindsToCollect = {0, 1};
        // The context gets only a pointer, so Fill has to run in here while design exists. Callers
        // may read the returned board but must not deal from this design again.
        board->context.deal.design = &design;
        board->logic.Fill(false);
        return board;
    };
    const Rows open = deal(GameMode::Classic, {"1 2 3 4 5 6 7 8 9", "? 4"})->Text();
    EXPECT_EQ(open.at(0), "1 2 3 4 5 6 7 8 9");
    // The first character is skipped because the ? stands for a digit drawn at random. The 4
    // beside it is fixed, and the short row is completed with empty slots.
    EXPECT_EQ(open.at(1).substr(1), " 4 . . . . . . .");
    EXPECT_EQ(deal(GameMode::Block, {"1 W 3"})->Text(), Rows{"1 W 3 . . . . . ."});

    // A kind that the level does not ask for falls back to the first.
    const CellList gems = deal(GameMode::Gem, {"g4:1 ? g?:2"})->OfKind(TileType::Gem);
    ASSERT_EQ(gems.size(), 2U);
    EXPECT_EQ(std::pair(gems[0].value, gems[0].tileTypeSuffix), std::pair(4, 1));
    EXPECT_EQ(gems[1].tileTypeSuffix, 0);

    EXPECT_EQ(deal(GameMode::Block, {})->OfKind(TileType::Block).size(), 1U);
}

TEST(DesignedBoard, ReadsCollectionsAndRefusesMalformedRows) {
    const auto collection = nlohmann::json::parse(R"({"ListLevelDesign": [
        {"LevelName": "a", "Rows": ["1"]}, {"LevelName": "b", "RuleWin": "3|2", "Rows": ["g2 . ."]}]})")
                                .get<LevelDesignCollection>();
    // Index 5 lies beyond the two entries and still yields the second one. Only an empty
    // collection gives a null pointer.
    EXPECT_EQ(collection.GetLevelDesign(5)->RuleWin, "3|2");
    EXPECT_EQ(LevelDesignCollection().GetLevelDesign(0), nullptr);
    // Refused are a gap before a digit, a short row that is not the last, the digit 0, an ice
    // tile, and ten cells in a row that holds nine.
    for (const Rows& rows :
         {Rows{"1 . 2"}, Rows{"1", "2"}, Rows{"0"}, Rows{"i4"}, Rows{"1 1 1 1 1 1 1 1 1 1"}}) {
        EXPECT_THROW(LevelDesign::FromRows(rows), std::invalid_argument) << rows[0];
    }
}

TEST(AddRow, AppendsTheNumbersInPlayAsPlainCopiesAfterTheLastNumber) {
    TestBoard board({"1 -2 i3 W g4 -5 6 7 8", "9 -1"});
    EXPECT_EQ(board.logic.Fill(false).size(), 7U);
    // The copies start after the cleared -1, which keeps its place although it is no longer in
    // play. Cleared cells and wood are not copied, and i3 and g4 come back as plain 3 and 4.
    EXPECT_EQ(board.Text(), (Rows{"1 -2 i3 W g4 -5 6 7 8", "9 -1 1 3 4 6 7 8 9"}));
}

TEST(AddRow, CompletesANewLastRowExceptInTheTutorial) {
    for (const bool tutorial : {false, true}) {
        TestBoard board;
        board.context.tutorial = tutorial;
        // Sets the grid directly to avoid the padding of the fixture, which would already have
        // made a second row of nine. The first row is full, so the copies of 1 and 2 open a new
        // one.
        board.logic.SetBoardByDynamicArray(ParseBoard({"1 2 -3 -3 -3 -3 -3 -3 -3"}));
        board.logic.Fill(false);
        EXPECT_EQ(board.logic.Board().GetLength(1), tutorial ? 2 : 9);
    }
}

TEST(AddRow, MixesInTheSpecialTilesOfTheMode) {
    const Rows twelve = {"1 2 3 4 5 6 7 8 9", "1 2 3 -1 -1 -1 -1 -1 -1"};
    const auto countsSeen = [](const Rows& rows, GameMode mode, SubGameMode subMode, TileType kind) {
        // Collects the distinct counts over all seeds. Comparing the whole set demands that each
        // expected count turns up at least once and that no other does. The starting rows hold no
        // special tiles, so those counted come from the add row.
        std::set<std::size_t> counts;
        for (int seed = 0; seed < 60; ++seed) {
            TestBoard board(rows, mode, subMode, seed);
            board.logic.Fill(true);
            counts.insert(board.OfKind(kind).size());
            EXPECT_FALSE(AnyTouch(board.OfKind(kind)));
        }
        return counts;
    };
    using Counts = std::set<std::size_t>;
    EXPECT_EQ(countsSeen({"1 2 3 4"}, GameMode::Score, SubGameMode::Ice, TileType::Ice), Counts{0});
    EXPECT_EQ(countsSeen({twelve[0]}, GameMode::Score, SubGameMode::Ice, TileType::Ice), Counts{1});
    EXPECT_EQ(countsSeen(twelve, GameMode::Score, SubGameMode::Ice, TileType::Ice), (Counts{2, 3}));
    EXPECT_EQ(countsSeen(twelve, GameMode::Block, SubGameMode::None, TileType::Block), (Counts{0, 1}));
    EXPECT_EQ(countsSeen(twelve, GameMode::Gem, SubGameMode::None, TileType::Gem), (Counts{1, 2}));
}

TEST(AddRow, EndsWhenTheOnlyRowForWoodAlreadyHoldsSome) {
    for (int seed = 0; seed < 20; ++seed) {
        TestBoard board({"1 2 3 4 5 6 7 8 9", "1 W 3"}, GameMode::Block, SubGameMode::None, seed);
        board.logic.Fill(true);
        // Eleven numbers are in play, so their copies bring the total to 22 on each seed, whether
        // or not new wood is placed.
        EXPECT_EQ(DigitsOf(board).size(), 22U);
    }
}

}  // namespace

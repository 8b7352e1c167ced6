/*
 * Plays seeded random boards to check the hint search and the adding of rows against rules worked
 * out by brute force. Deal turns a seed into a mode, a stage and a filled board. One test then
 * compares the hint with the full list of accepted pairs at each step, and the other compares the
 * count of numbers before and after each added fill. The same seed feeds the board, the deal and
 * the player, and the assertions that print it name the game to replay.
 */
#include "board_fixture.h"

namespace {

constexpr std::pair<GameMode, SubGameMode> MODES[] = {
    {GameMode::Classic, SubGameMode::None}, {GameMode::Score, SubGameMode::None},
    {GameMode::Score, SubGameMode::Ice},    {GameMode::Block, SubGameMode::None},
    {GameMode::Block, SubGameMode::Ice},    {GameMode::Gem, SubGameMode::None},
    {GameMode::Gem, SubGameMode::Ice}};

std::unique_ptr<TestBoard> Deal(int seed) {
    // The mode repeats every 7 seeds and the stage every 12, so 84 seeds in a row meet each mode
    // at each stage. Seed 25 gives MODES[4], stage 2, 32 numbers, 3 ready pairs and 2 wood blocks.
    const auto [mode, subMode] = MODES[seed % std::ssize(MODES)];
    auto board = std::make_unique<TestBoard>(Rows{}, mode, subMode, seed);
    const int stage = 1 + seed % 12;
    board->context.deal = {.stage = stage,
                           .numbers = 27 + seed % 10,
                           .readyPairs = seed % 11,
                           .woodBlocks = std::min(stage, 3),
                           .iceNearPairs = stage == 1};
    board->logic.Fill(false);
    return board;
}

std::vector<std::pair<CellPos, CellPos>> AllPairs(TestBoard& board) {
    const CellList cells =
        board.logic.Board().ToList([](const ZoBoardItemData& cell) { return cell.IsChoosable(); });
    std::vector<std::pair<CellPos, CellPos>> pairs;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Stopping below i lists each unordered pair once and no cell with itself.
        for (std::size_t j = 0; j < i; ++j) {
            const auto pair = std::pair(CellPos::Of(cells[i]), CellPos::Of(cells[j]));
            if (board.Accepts(pair.first, pair.second)) pairs.push_back(pair);
        }
    }
    return pairs;
}

bool IsWellFormed(const BoardGrid& grid) {
    bool sound = grid.Height() >= 10 && grid.Length() == grid.Height() * FIXED_BOARD_WIDTH;
    grid.ForEach([&](const ZoBoardItemData& cell, int x, int y) { sound &= cell.x == x && cell.y == y; });
    return sound;
}

std::size_t NumbersInPlay(const TestBoard& board) {
    return board.logic.Board().ToList([](const ZoBoardItemData& cell) { return cell.IsInPlay(); }).size();
}

TEST(RandomBoards, TheHintAgreesWithThePairRuleThroughWholeGames) {
    for (int seed = 0; seed < 210; ++seed) {
        const auto board = Deal(seed);
        engine::Random player(seed);
        for (int adds = 3; !board->logic.IsClearStage();) {
            ASSERT_TRUE(IsWellFormed(board->logic.Board())) << "seed " << seed;
            const auto pairs = AllPairs(*board);
            const auto hint = board->logic.FindHint();
            ASSERT_EQ(hint.has_value(), !pairs.empty()) << testing::PrintToString(board->Text());
            if (hint) {
                ASSERT_TRUE(board->Accepts(CellPos::Of(hint->from), CellPos::Of(hint->to)));
                // The player takes a random accepted pair, not the hinted one, so games also reach
                // boards that following hints would miss.
                const auto [a, b] = pairs[player.Range(0, static_cast<int>(pairs.size()))];
                board->Take(a, b);
            } else if (adds-- > 0) {
                board->logic.Fill(true);
            } else {
                break;
            }
        }
    }
}

TEST(RandomBoards, AHundredThousandDealsAndAddRowsEnd) {
    // The limit is checked only between seeds, and a seed adds up to four fills, so the total may
    // end slightly above it.
    for (int seed = 0, fills = 0; fills < 100'000; ++seed) {
        const auto board = Deal(seed);
        ++fills;
        for (int add = 0; add < 3; ++add, ++fills) {
            for (int taken = 0; taken < seed % 17; ++taken) {
                if (const auto hint = board->logic.FindHint()) {
                    board->Take(CellPos::Of(hint->from), CellPos::Of(hint->to));
                }
            }
            const std::size_t before = NumbersInPlay(*board);
            if (before == 0) break;
            board->logic.Fill(true);
            ASSERT_EQ(NumbersInPlay(*board), 2 * before) << "seed " << seed;
        }
    }
}

}  // namespace

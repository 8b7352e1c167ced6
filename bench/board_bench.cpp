/*
 * Times two operations of the board logic apart from the rest of the game, each over a
 * PlainBoardContext. The hint search runs on boards without a pair, at three heights, so that its
 * growth can be fitted. Dealing is timed by game mode, on one logic object that is cleared and
 * filled again in each iteration.
 */
#include <benchmark/benchmark.h>

#include "game/board/zo_game_board_logic.h"
#include "support/plain_board_context.h"

namespace {

// Rows of 1 2 1 2 … and of 3 4 3 4 … in turn: no cell pairs with any neighbour.
BoardGrid BoardWithoutAPair(int rows) {
    BoardGrid board;
    for (int y = 0; y < rows; ++y) {
        // Cells (0, 0), (1, 0), (0, 1) and (1, 1) get 1, 2, 3 and 4. A step to a neighbour changes
        // the parity of x or y, and so the number.
        for (int x = 0; x < FIXED_BOARD_WIDTH; ++x)
            board.Set(x, y, NumberCell({x, y}, 1 + x % 2 + 2 * (y % 2)));
    }
    return board;
}

void FindHintWithoutAPair(benchmark::State& state) {
    PlainBoardContext context;
    ZoGameBoardLogic logic(context);
    logic.SetBoardByDynamicArray(BoardWithoutAPair(static_cast<int>(state.range(0))));
    // Checked before the timed loop, which then runs no iterations, as a hint would make this
    // another measurement.
    if (logic.FindHint()) state.SkipWithError("the board holds a pair");
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(logic.FindHint());
    state.SetComplexityN(logic.Board().Length());
}
BENCHMARK(FindHintWithoutAPair)->Arg(13)->Arg(130)->Arg(1300)->Complexity()->Unit(benchmark::kMicrosecond);

void Deal(benchmark::State& state, GameMode mode, SubGameMode subMode) {
    PlainBoardContext context;
    context.deal = {
        .stage = 3, .numbers = 36, .readyPairs = static_cast<int>(state.range(0)), .woodBlocks = 3};
    ZoGameBoardLogic logic(context);
    logic.Init(mode, subMode);
    int seed = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Seeds count up from 1, so the iterations deal from different seeds, and every run goes
        // through the same ones.
        context.random.Seed(++seed);
        logic.Clear();
        benchmark::DoNotOptimize(logic.Fill(false));
    }
}
BENCHMARK_CAPTURE(Deal, classic, GameMode::Classic, SubGameMode::None)
    ->Arg(1)
    ->Arg(6)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Deal, ice, GameMode::Score, SubGameMode::Ice)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Deal, block, GameMode::Block, SubGameMode::None)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Deal, gem, GameMode::Gem, SubGameMode::None)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

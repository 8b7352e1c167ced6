#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "presentation/board/world_list_view.h"
#include "presentation/board/zo_game_board_ui.h"
#include "support/game_test.h"
#include "watched_game.h"

namespace {

class LongGame : public GameTest {
public:
    explicit LongGame(int64_t rows) { ContinueClassic(Rows(static_cast<size_t>(rows), "1 2 3 4 5 6 7 8 9")); }
    static GameRef& Game() { return *GameManager::Ins().GetGameRef(); }

private:
    void TestBody() override {}
};

// One frame's update and draw list while the board scrolls up and down. `items` is what a frame draws,
// which must not grow with the board.
void ScrollingFrame(benchmark::State& state) {
    LongGame game(state.range(0));
    engine::Renderer renderer;
    WorldListView& view = LongGame::Game().BoardUI()->View();
    std::vector<double> microseconds;
    size_t items = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        view.SetView(std::abs(std::sin(static_cast<float>(microseconds.size()) / 400)));
        game.Frame();
        items = std::max(items, renderer.Build(WatchedGame::WINDOW).items.size());
        microseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(microseconds);
    state.counters["p99_us"] = microseconds[microseconds.size() * 99 / 100];
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(ScrollingFrame)->Arg(13)->Arg(130)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// What the frame at the end of a row removal costs.
void RebuildTiles(benchmark::State& state) {
    LongGame game(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        LongGame::Game().BoardUI()->SetBoard(LongGame::Game().BoardLogic.Board());
        game.Frame();
    }
}
BENCHMARK(RebuildTiles)->Arg(13)->Arg(130)->Unit(benchmark::kMicrosecond);

}  // namespace

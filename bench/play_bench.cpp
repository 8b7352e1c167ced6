#include <fstream>

#include <benchmark/benchmark.h>

#include "game/flow/global_info.h"
#include "watched_game.h"

namespace {

/// The part of the PSS that is not files, and so does not change with what other programs have open.
double OwnMegabytes() {
    std::ifstream rollup("/proc/self/smaps_rollup");
    double kilobytes = 0;
    for (std::string word; rollup >> word && word != "Pss_Anon:";) {
    }
    rollup >> kilobytes;
    return kilobytes / 1024;
}

class Player : public WatchedGame {
public:
    /// Every row goes with one pair.
    void StartWithShortRows(int64_t rows) { ContinueClassic(Board(rows)); }

    FrameTimes RemoveRow(int64_t rows) {
        SetBoard(Board(rows));
        Wait(0.5);
        return Time([this] {
            TapPair({0, 1}, {8, 1});
            Wait(0.2);
            AwaitReady();
        });
    }

    void PlayOneGame() {
        Click("new_game");
        Wait(0.6);
        if (HasButton("confirm")) Click("confirm");
        PlayToEnd(5);
        Click("home");
        AwaitScreen("PortalScreen");
        TakeTrace();
    }

    using WatchedGame::Begin;

private:
    static Rows Board(int64_t rows) {
        Rows board(static_cast<size_t>(rows), "1 2 3 4 5 6 7 8 9");
        board[1] = "5 -2 -3 -4 -5 -6 -7 -8 5";
        return board;
    }
};

// Whole frames, from the tap on a row's last pair until the rows below have moved up.
void RowRemoval(benchmark::State& state) {
    Player player;
    player.StartWithShortRows(state.range(0));
    FrameTimes all;
    for ([[maybe_unused]] auto iteration : state) {
        std::ranges::copy(player.RemoveRow(state.range(0)).milliseconds,
                          std::back_inserter(all.milliseconds));
    }
    state.counters["frames"] = static_cast<double>(all.milliseconds.size());
    state.counters["median_ms"] = all.Percentile(0.5);
    state.counters["p99_ms"] = all.Percentile(0.99);
    state.counters["longest_ms"] = all.Longest();
}
BENCHMARK(RowRemoval)->Arg(13)->Arg(130)->Iterations(30)->Unit(benchmark::kMillisecond);

// From the running board to a durable commit.
void SaveLongGame(benchmark::State& state) {
    Player player;
    player.StartWithShortRows(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        ++Kavrin::UserProfileData::Ins().checkHandHint;
        GlobalInfo::SaveGame();
    }
    state.counters["bytes"] = static_cast<double>(player.Record("UserProfileData").size());
}
BENCHMARK(SaveLongGame)->Arg(130)->Unit(benchmark::kMillisecond)->UseRealTime();

// Memory after the first tenth of the games and after all of them, each dealt, played for five moves and
// left.
void ManyGames(benchmark::State& state) {
    Player player;
    player.Begin();
    int64_t games = 0;
    for ([[maybe_unused]] auto iteration : state) {
        player.PlayOneGame();
        if (++games == state.max_iterations / 10) state.counters["early_mb"] = OwnMegabytes();
    }
    state.counters["late_mb"] = OwnMegabytes();
}
BENCHMARK(ManyGames)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace

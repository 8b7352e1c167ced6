#include <fstream>

#include <benchmark/benchmark.h>

#include "data/records/daily_challenge_save.h"
#include "data/store/local_data.h"
#include "game/flow/game_manager.h"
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
    void ReplaceBoard(int64_t rows) { SetBoard(Board(rows)); }

    FrameTimes RemoveRow(int64_t rows) {
        SetBoard(Board(rows));
        Wait(0.5);
        return Time([this] {
            TapPair({0, 1}, {8, 1});
            Wait(0.2);
            AwaitReady();
        });
    }

    FrameTimes ClearStage() {
        SetBoard({"5 5"});
        FrameTimes frames = Time([this] {
            TapPair({0, 0}, {1, 0});
            Wait(0.25);
        });
        AwaitReady();
        return frames;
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

// The whole frame in which the periodic save writes a classic game of that many rows, the profile and the
// daily challenges of that many days, each holding a board of ten rows; beside it, a frame without it.
void PeriodicSaveFrame(benchmark::State& state) {
    Player player;
    player.StartWithShortRows(10);
    const std::string dayBoard = GameManager::Ins().GetGameJson();
    player.ReplaceBoard(state.range(0));
    auto& days = DailyChallengeSave::Ins();
    for (int64_t day = state.range(1) - 1; day >= 0; --day) {
        days.GetOrCreateChallengeData(player.Now().AddDays(static_cast<double>(-day))).jDataInit = dayBoard;
    }
    // As the day being played changes, the last of them.
    int& today = days.GetOrCreateChallengeData(player.Now()).ScoreAchieved;
    const auto frameMilliseconds = [&player, &today](bool isSaveDue) {
        if (isSaveDue) {
            player.SetClock(player.Now().AddMinutes(Kavrin::LocalData::FrequencySaveDataTime + 0.1));
            ++today;
        }
        const double start = NowInMilliseconds();
        player.Frame();
        return NowInMilliseconds() - start;
    };
    FrameTimes saving;
    FrameTimes ordinary;
    for ([[maybe_unused]] auto iteration : state) {
        saving.milliseconds.push_back(frameMilliseconds(true));
        ordinary.milliseconds.push_back(frameMilliseconds(false));
    }
    state.counters["saving_median_ms"] = saving.Percentile(0.5);
    state.counters["saving_longest_ms"] = saving.Longest();
    state.counters["ordinary_median_ms"] = ordinary.Percentile(0.5);
    state.counters["bytes"] = static_cast<double>(player.Record("UserProfileData").size() +
                                                  player.Record("DailyChallengeSave").size());
}
BENCHMARK(PeriodicSaveFrame)
    ->Args({13, 30})
    ->Args({130, 30})
    ->Args({130, 365})
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// The frames from the tap on the last pair of a classic stage until its settle step, in which the pair's
// whole outcome is committed, beside daily challenges of that many days, each holding a board of ten rows.
void StageClearFrames(benchmark::State& state) {
    Player player;
    player.StartWithShortRows(10);
    const std::string dayBoard = GameManager::Ins().GetGameJson();
    auto& days = DailyChallengeSave::Ins();
    for (int64_t day = state.range(0) - 1; day >= 0; --day) {
        days.GetOrCreateChallengeData(player.Now().AddDays(static_cast<double>(-day))).jDataInit = dayBoard;
    }
    GlobalInfo::SaveGame();
    FrameTimes all;
    for ([[maybe_unused]] auto iteration : state) {
        std::ranges::copy(player.ClearStage().milliseconds, std::back_inserter(all.milliseconds));
    }
    state.counters["median_ms"] = all.Percentile(0.5);
    state.counters["longest_ms"] = all.Longest();
}
BENCHMARK(StageClearFrames)->Arg(30)->Arg(365)->Iterations(20)->Unit(benchmark::kMillisecond);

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

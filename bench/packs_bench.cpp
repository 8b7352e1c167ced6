#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/assets/picture_worker.h"
#include "support/loopback_server.h"
#include "support/test_packs.h"
#include "watched_game.h"
#include "whole_cost.h"

namespace {

/// A player who has finished the built-in journeys, so that the first pack is fetched and opened at once.
class PackArrival : public WatchedGame {
public:
    explicit PackArrival(const std::string& pack) {
        _server.Serve("/pack", pack);
        SetRemote(RemoteListingOf(_server.Url("/pack")));
        SeedReturningPlayer(PastTheBuiltInJourneys());
    }

    /// The longest frame from the start until the pack has been taken in, and then while the map is shown.
    std::pair<double, double> Measure() {
        constexpr double SETTLE_SECONDS = 4;
        const double arrival = Time([this] {
                                   LaunchToMain();
                                   Wait(SETTLE_SECONDS);
                               }).Longest();
        if (HasDialog("UnlockJourney")) Answer("UnlockJourney", "close");
        const double map = Time([this] {
                               OpenTab("tab_journey");
                               Wait(SETTLE_SECONDS);
                           }).Longest();
        return {arrival, map};
    }

    /// Until the pictures asked for have been drawn or refused, as a shot waits for them.
    static void SettlePictures() {
        if (auto* pictures = engine::FindService<engine::PictureWorker>()) pictures->Settle();
    }

private:
    LoopbackServer _server;
};

void MeasureArrival(benchmark::State& state, const std::string& pack) try {
    for ([[maybe_unused]] auto iteration : state) {
        PackArrival game(pack);
        const auto [arrival, map] = game.Measure();
        state.counters["arrival_ms"] = arrival;
        state.counters["map_ms"] = map;
    }
} catch (const DriveError& error) {
    state.SkipWithError(error.what());
}

// A journey longer than a map shows is refused as it is read.
void TakeInJourney(benchmark::State& state) {
    MeasureArrival(state, JourneyPack("Long", 10, static_cast<int>(state.range(0))));
}

// A picture of many blurred rectangles takes seconds to draw at any size.
void OpenMapOfSlowPicture(benchmark::State& state) {
    MeasureArrival(state, JourneyPack("Slow", 10, 36, BlurredPicture(static_cast<int>(state.range(0)))));
}

/// A plain picture, for the cost of the game without a hostile one, and pictures that a hostile pack might
/// hold, each costly in its own way.
std::string HostilePicture(int64_t kind) {
    switch (kind) {
        case 1: return BlurredPicture(2000);
        case 2: return GradientPicture(100'000);
        case 3: return ManyShapesPicture(50'000'000);
        case 4: return LongPathPicture(20'000);
        default: return PlainPicture();
    }
}

void NameHostilePicture(benchmark::State& state) {
    constexpr const char* NAMES[] = {"plain", "2000 blurred rectangles", "100000 gradient stops",
                                     "50 MB of small shapes", "a path of 20000 points"};
    state.SetLabel(NAMES[state.range(0)]);
}

// Everything that the game spends on a pack's picture, from the start until it is drawn or refused and the
// game is closed: the longest frame of the main thread, the processor time of all threads and processes,
// and the most memory that the game and the processes it starts hold.
void HostilePictureCost(benchmark::State& state) try {
    NameHostilePicture(state);
    const std::string pack = JourneyPack("Hostile", 10, 36, HostilePicture(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        const WholeCost cost;
        {
            PackArrival game(pack);
            const auto [arrival, map] = game.Measure();
            PackArrival::SettlePictures();
            state.counters["arrival_ms"] = arrival;
            state.counters["map_ms"] = map;
        }
        state.counters["cpu_s"] = cost.Seconds();
        state.counters["game_peak_MB"] = cost.OwnPeakMegabytes();
        state.counters["child_peak_MB"] = cost.ChildPeakMegabytes();
    }
} catch (const DriveError& error) {
    state.SkipWithError(error.what());
}

// Closing the game a moment after the map that shows the picture has opened, while it is parsed or drawn.
void CloseDuringHostilePicture(benchmark::State& state) try {
    NameHostilePicture(state);
    const std::string pack = JourneyPack("Hostile", 10, 36, HostilePicture(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        auto game = std::make_unique<PackArrival>(pack);
        game->Measure();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto start = std::chrono::steady_clock::now();
        game.reset();
        state.counters["close_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
} catch (const DriveError& error) {
    state.SkipWithError(error.what());
}

}  // namespace

BENCHMARK(HostilePictureCost)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CloseDuringHostilePicture)->DenseRange(1, 4)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenMapOfSlowPicture)->Arg(50)->Arg(500)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TakeInJourney)->Arg(36)->Arg(100)->Arg(25000)->Iterations(1)->Unit(benchmark::kMillisecond);

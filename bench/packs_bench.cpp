#include <benchmark/benchmark.h>

#include "support/loopback_server.h"
#include "support/test_packs.h"
#include "watched_game.h"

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

}  // namespace

BENCHMARK(OpenMapOfSlowPicture)->Arg(50)->Arg(500)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TakeInJourney)->Arg(36)->Arg(100)->Arg(25000)->Iterations(1)->Unit(benchmark::kMillisecond);

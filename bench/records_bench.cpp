#include <benchmark/benchmark.h>

#include "data/records/daily_challenge_save.h"
#include "data/records/user_profile_data.h"
#include "data/store/local_data.h"
#include "data/store/record_fields.h"
#include "support/local_run.h"

namespace {

// About what a board of ten rows is stored as.
std::string BoardText() {
    std::string text = R"({"NumAdd":3,"board":[)";
    for (int cell = 0; cell < 90; ++cell)
        text += R"({"x":1,"y":2,"value":5,"isActive":true,"colorId":0,"type":0},)";
    return text + "{}]}";
}

DailyChallengeSave& PlayDays(int days) {
    auto& record = DailyChallengeSave::Ins();
    for (int day = 0; day < days; ++day) {
        record.GetOrCreateChallengeData(engine::DateTime(2025, 1, 1).AddDays(day)).jDataInit = BoardText();
    }
    return record;
}

// Serialising and a durable commit, as after every move that is saved.
void SaveProfile(benchmark::State& state) {
    LocalRun run;
    run.Start();
    auto& profile = Kavrin::UserProfileData::Ins();
    profile.SaveGameBoard.push_back({"GameData_None", BoardText()});
    for ([[maybe_unused]] auto iteration : state) {
        ++profile.checkHandHint;
        profile.Save();
    }
}
BENCHMARK(SaveProfile)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The second argument is the day that changes, from 1; with 0 none does, as in every other kind of game.
void SaveDailyChallenges(benchmark::State& state) {
    LocalRun run;
    run.Start();
    auto& record = PlayDays(static_cast<int>(state.range(0)));
    auto* day =
        record.GetChallengeData(engine::DateTime(2024, 12, 31).AddDays(static_cast<double>(state.range(1))));
    for ([[maybe_unused]] auto iteration : state) {
        if (day) ++day->ScoreAchieved;
        record.Save();
    }
}
BENCHMARK(SaveDailyChallenges)
    ->Args({30, 30})
    ->Args({365, 0})
    ->Args({365, 365})
    ->Args({365, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void LoadDailyChallenges(benchmark::State& state) {
    LocalRun run;
    run.Start();
    const std::string text = RecordFields::ToJson(PlayDays(static_cast<int>(state.range(0))));
    for ([[maybe_unused]] auto iteration : state) {
        DailyChallengeSave record;
        benchmark::DoNotOptimize(RecordFields::FromJson(text, record));
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(LoadDailyChallenges)->Arg(365)->Unit(benchmark::kMillisecond);

// What every frame pays for the periodic save when it is not due.
void PeriodicSaveCheck(benchmark::State& state) {
    LocalRun run;
    run.Start();
    Kavrin::UserProfileData::Ins();
    auto& store = Kavrin::LocalData::Ins();
    for ([[maybe_unused]] auto iteration : state) store.RunPeriodicPass();
}
BENCHMARK(PeriodicSaveCheck)->Unit(benchmark::kNanosecond);

// A periodic save that finds nothing changed, with a ten-row board and that many days of daily challenges:
// every record is turned into text and compared with the stored one.
void PeriodicSaveOfNothing(benchmark::State& state) {
    LocalRun run;
    run.Start();
    auto& profile = Kavrin::UserProfileData::Ins();
    profile.SaveGameBoard.push_back({"GameData_None", BoardText()});
    profile.Save();
    PlayDays(static_cast<int>(state.range(0))).Save();
    auto& store = Kavrin::LocalData::Ins();
    for ([[maybe_unused]] auto iteration : state) {
        run.clock->Advance(engine::TimeSpan::FromMinutes(Kavrin::LocalData::FrequencySaveDataTime + 1));
        store.RunPeriodicPass();
    }
}
BENCHMARK(PeriodicSaveOfNothing)->Arg(0)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

/*
 * Times two small recurring costs on their own: draining a queue that holds nothing, and reporting
 * one line to a file in a temporary folder.
 */
#include <benchmark/benchmark.h>

#include "engine/runtime.h"
#include "platform/identifiers.h"
#include "platform/local/analytics/report_file.h"
#include "platform/main_thread_queue.h"

namespace {

// Paid in every frame.
void DrainEmptyAdQueue(benchmark::State& state) {
    platform::MainThreadQueue queue;
    for ([[maybe_unused]] auto iteration : state) queue.Drain();
}
BENCHMARK(DrainEmptyAdQueue);

// Paid for every line that the game logs.
void WriteCrashLogLine(benchmark::State& state) {
    const engine::Runtime runtime;
    // The library may call this function several times to settle its iteration count, so each call
    // works in a newly named folder.
    const auto folder = std::filesystem::temp_directory_path() / platform::NewGuid();
    platform::ReportFile file(folder / "log.jsonl");
    for ([[maybe_unused]] auto iteration : state) file.Report("log", "[AdsManager]: RequestInterstitial");
    std::filesystem::remove_all(folder);
}
BENCHMARK(WriteCrashLogLine);

}  // namespace

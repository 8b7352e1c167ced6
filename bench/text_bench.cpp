#include <benchmark/benchmark.h>

#include "engine/text/text_layout.h"

namespace {

// A label is laid out again whenever its text or its room changes; a shrinking one several times over.
void LayOutLabel(benchmark::State& state, const std::string& text) {
    engine::TextStyle style;
    style.size = 54;
    for ([[maybe_unused]] auto iteration : state) {
        const engine::TextLayout layout(text, style, {900, 180});
        benchmark::DoNotOptimize(layout.Size());
    }
}
BENCHMARK_CAPTURE(LayOutLabel, arabic_two_lines, "تبدأ فعالية ليلة الفوانيس بعد\n13 ساعةً 59 دقيقةً")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(
    LayOutLabel, paragraph,
    "Match equal numbers, or two that add up to 10, when nothing but empty cells lies between them. "
    "A pair may also join the end of one row to the start of the next.")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Times two costs that grow with what is registered in an engine runtime: raising an event to many
 * listeners, and running a frame while many delayed calls wait.
 */
#include <benchmark/benchmark.h>

#include "core/events/event_dispatch.h"
#include "core/tween/tween.h"
#include "engine/runtime.h"

namespace {

// Every tile of a board listens for the input blocker.
void RaiseEventToListeners(benchmark::State& state) {
    const engine::Runtime runtime;
    int blocked = 0;
    for (int tile = 0; tile < state.range(0); ++tile) {
        Kavrin::EventDispatch::AddEvent(
            engine::Node::Create(), [&blocked](bool on) { blocked += on; }, Kavrin::Event::SetInputBlocker);
    }
    for ([[maybe_unused]] auto iteration : state) {
        // Raising false adds 0 in each listener, so the counter cannot overflow however many
        // iterations run.
        Kavrin::EventDispatch::RaiseEventWithData(false, Kavrin::Event::SetInputBlocker);
    }
    benchmark::DoNotOptimize(blocked);
}
BENCHMARK(RaiseEventToListeners)->Arg(270);

void FrameWithPendingTimers(benchmark::State& state) {
    engine::Runtime runtime;
    // The delay is long enough that the calls stay pending while frames are timed.
    for (int timer = 0; timer < state.range(0); ++timer) Sorbel::Tween::DelayedCall(runtime, 1e9f, {});
    for ([[maybe_unused]] auto iteration : state) runtime.RunFrame();
}
BENCHMARK(FrameWithPendingTimers)->Arg(300);

}  // namespace

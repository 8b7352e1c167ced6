/*
 * Runs coroutines as chains that stand still at their waits. Awaiting another routine pushes it on
 * the chain's stack, finishing pops it, and the innermost one is resumed. Waits are recorded as
 * the coroutine suspends, and ResumeRoutines checks them against the phase and the frame time. The
 * global list owns the chains, while handles refer to them weakly.
 */
#include "engine/routine/routine.h"

#include <vector>

#include "engine/base/frame_time.h"
#include "engine/base/log.h"

namespace engine {

/// A started routine: the chain of routines that await one another, and what the innermost waits for.
struct RunningRoutine {
    Owner host;
    std::vector<Routine> stack;
    Wait wait;
    int64_t waitingSince = 0;
    bool stopped = false;

    bool IsRunning() const { return !stopped && host.IsAlive() && !stack.empty(); }

    void Push(Routine routine) {
        // The promise points back to the chain, so that await_transform can reach its wait and its
        // stack.
        routine._frame.promise().running = this;
        stack.push_back(std::move(routine));
    }

    /// Runs to the next wait. An exception ends the whole chain.
    void Resume() {
        while (IsRunning()) {
            // Taken before resuming, because an awaited routine is pushed during the call and may
            // move the stack's elements. Afterwards an unchanged depth means a wait, and a deeper
            // stack means an inner routine that the loop starts at once.
            const size_t depth = stack.size();
            const Routine::Frame frame = stack.back()._frame;
            frame.resume();
            // Checked before done(), since a coroutine that threw also ends at its final suspend
            // point.
            if (frame.promise().error) {
                stopped = true;
                RunLogged([&] { std::rethrow_exception(frame.promise().error); });
            } else if (frame.done()) {
                stack.pop_back();
            } else if (stack.size() == depth) {
                return;
            }
        }
    }

    bool IsDue(Wait::Phase phase, const FrameTime& time) {
        if (phase != wait.phase) return false;
        if (phase != Wait::Phase::Update) return true;
        // The frame in which the wait began does not count: WaitFrames(2) begun in frame 10 is due
        // in frame 12.
        if (time.frameCount == waitingSince) return false;
        if (wait.until) return wait.until();

        // Sixty steps of 1/60 must make a second, whatever rounding does.
        constexpr float TOLERANCE = 1e-4f;
        // This counts down in place, so the check must run only once a frame, or the wait would be
        // cut short.
        wait.seconds -= wait.unscaled ? time.unscaledDelta : time.delta;
        return time.frameCount - waitingSince >= wait.frames && wait.seconds <= TOLERANCE;
    }
};

namespace {

struct Routines {
    std::vector<std::shared_ptr<RunningRoutine>> running;
};

}  // namespace

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& wait) const {
    if (wait.until && wait.until()) return {true};
    running->wait = wait;
    running->waitingSince = Time().frameCount;
    return {false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& inner) const {
    running->Push(std::move(inner));
    return {false};
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    // Only marks the chain; its coroutine frames are destroyed once the list lets go of it.
    if (const auto routine = _routine.lock()) routine->stopped = true;
}

RoutineHandle StartRoutine(Owner host, Routine routine) {
    const auto started = std::make_shared<RunningRoutine>();
    started->host = std::move(host);
    started->Push(std::move(routine));
    Global<Routines>().running.push_back(started);
    started->Resume();
    return RoutineHandle(started);
}

void StopRoutines(const Owner& host) {
    for (const auto& routine : Global<Routines>().running) {
        if (routine->host == host) routine->stopped = true;
    }
}

void ResumeRoutines(Wait::Phase phase) {
    auto& running = Global<Routines>().running;
    if (running.empty()) return;
    // A resumed routine may start others, which would grow the list under the loop. Those new ones
    // are first looked at in the next call.
    const auto snapshot = running;
    for (const auto& routine : snapshot) {
        if (!routine->IsRunning()) continue;
        try {
            if (routine->IsDue(phase, Time())) routine->Resume();
        } catch (const std::exception& error) {
            routine->stopped = true;
            LogError(error.what());
        }
    }
    std::erase_if(running, [](const auto& routine) { return !routine->IsRunning(); });
}

}  // namespace engine

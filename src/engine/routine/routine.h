#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/object.h"

namespace engine {

struct RunningRoutine;

/// What a routine waits for; made by the functions at the end of this file.
struct Wait {
    enum class Phase { FixedStep, Update, EndOfFrame };

    Phase phase = Phase::Update;
    int frames = 0;
    float seconds = 0;
    bool unscaled = false;
    std::function<bool()> until = {};
};

/// A function that runs over several frames:
///
///     engine::Routine Banner::FlashIE() {
///         co_await engine::WaitSeconds(0.5f);
///         co_await FadeIE();  // another routine, to its end
///     }
///     StartRoutine(FlashIE());
///
/// Take arguments by value, and do not make a capturing lambda a routine: both would dangle.
class [[nodiscard]] Routine {
public:
    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names.
    struct promise_type {
        RunningRoutine* running = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Pause {
            bool ready;
            bool await_ready() const { return ready; }
            void await_suspend(std::coroutine_handle<> /*frame*/) const {}
            void await_resume() const {}
        };
        Pause await_transform(const Wait& wait) const;
        Pause await_transform(Routine&& inner) const;
    };
    // NOLINTEND(readability-identifier-naming)

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend struct RunningRoutine;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Refers to a started routine. Empty by default.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// Runs `routine` to its first wait at once. It ends with `host`.
RoutineHandle StartRoutine(Owner host, Routine routine);
void StopRoutines(const Owner& host);
/// For the frame loop: resumes the routines that are due in this phase.
void ResumeRoutines(Wait::Phase phase);

inline Wait WaitFrames(int frames) {
    return {.frames = frames};
}
inline Wait NextFrame() {
    return WaitFrames(1);
}
inline Wait WaitSeconds(float seconds) {
    return {.frames = 1, .seconds = seconds};
}
inline Wait WaitUnscaledSeconds(float seconds) {
    return {.frames = 1, .seconds = seconds, .unscaled = true};
}
inline Wait WaitFixedStep() {
    return {.phase = Wait::Phase::FixedStep};
}
inline Wait WaitEndOfFrame() {
    return {.phase = Wait::Phase::EndOfFrame};
}

/// g++ 12 destroys the captures of a lambda written inside a `co_await` twice. There, capture only
/// `this`, references and numbers; a lambda that holds more is given a name first.
template <class T>
concept WaitCondition = std::is_lvalue_reference_v<T> || std::is_trivially_destructible_v<T>;

/// Does not wait at all when `condition` already holds.
template <WaitCondition Condition>
Wait WaitUntil(Condition&& condition) {
    return {.until = std::forward<Condition>(condition)};
}
template <WaitCondition Condition>
Wait WaitWhile(Condition&& condition) {
    return {.until = std::not_fn(std::forward<Condition>(condition))};
}

}  // namespace engine

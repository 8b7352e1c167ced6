/*
 * Runs nested tweens and callbacks along one timeline. Steps stay sorted by start time; `Show`
 * turns the time of a pass into a time on that line and hands it to `PlayForward` or `Rewind`,
 * which give the nested tweens their local times. `ShowAt` poses the tweens at a moment without
 * running callbacks or marking them done.
 */
#include "engine/tween/sequence_state.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace engine {

void SequenceState::Append(const std::shared_ptr<TweenState>& tween) {
    if (!tween) return;
    _lastAppended = _duration;
    Insert(_duration, tween);
}

void SequenceState::Insert(double time, const std::shared_ptr<TweenState>& tween) {
    // A tween belongs to one sequence at most: `nested` marks it as taken, and inserting it again
    // does nothing.
    if (!tween || tween->nested || tween.get() == this) return;
    tween->nested = true;
    // An endless step would keep the sequence from ever going on.
    if (tween->IsEndless()) tween->loops = 1;
    Add({time, tween, {}}, tween->TotalDuration());
}

void SequenceState::AppendInterval(double seconds) {
    _lastAppended = _duration;
    _duration += std::max(seconds, 0.0);
}

void SequenceState::PrependInterval(double seconds) {
    // All steps move by the same amount, so their order holds without sorting again.
    for (Step& step : _steps) step.time += seconds;
    _lastAppended += seconds;
    _duration += seconds;
}

void SequenceState::AppendCallback(Action callback) {
    _lastAppended = _duration;
    InsertCallback(_duration, std::move(callback));
}

void SequenceState::InsertCallback(double time, Action callback) {
    Add({time, nullptr, std::move(callback)}, 0);
}

void SequenceState::Add(Step step, double length) {
    _duration = std::max(_duration, step.time + length);
    // Goes behind steps of the same time, so that those run in the order they were added.
    const auto place = std::ranges::upper_bound(_steps, step.time, {}, &Step::time);
    _steps.insert(place, std::move(step));
}

void SequenceState::Show(double passTime, bool backwards) {
    // A negative time skips the ease, so a rewind to before the start keeps its sign and its size.
    const bool warped = (ease != Ease::Linear || !curve.IsEmpty()) && passTime >= 0;
    const double time = warped ? Eased(passTime) * _duration : passTime;
    if (backwards) {
        Rewind(time);
    } else {
        PlayForward(time);
    }
}

bool SequenceState::ShowAt(double time) {
    if (!IsActive() || _duration <= 0 || time + TOLERANCE < delay) return false;
    double playTime = std::max(time - delay, 0.0);
    // Folds later loops onto the first: with a delay of 1, a duration of 2 and 3 loops, time 6
    // becomes 5 and then 1.
    if (IsEndless() || loops > 1) playTime = std::fmod(playTime, _duration);
    playTime = std::min(playTime, _duration);
    const bool warped = ease != Ease::Linear || !curve.IsEmpty();
    const double at = warped ? Eased(playTime) * _duration : playTime;
    bool shown = false;
    for (const Step& step : _steps) {
        if (step.time > at + TOLERANCE) break;
        if (step.tween && step.tween->ShowAt(at - step.time)) shown = true;
    }
    return shown;
}

void SequenceState::EndShowAhead() {
    for (const Step& step : _steps) {
        if (step.tween) step.tween->EndShowAhead();
    }
}

void SequenceState::VisitAll(const std::function<void(const TweenState&)>& visit) const {
    visit(*this);
    for (const Step& step : _steps) {
        if (step.tween) step.tween->VisitAll(visit);
    }
}

void SequenceState::PlayForward(double time) {
    // By index, because a callback may add steps.
    for (size_t index = 0; index < _steps.size() && IsActive(); ++index) {
        Step& step = _steps[index];
        if (step.time > time + TOLERANCE) break;
        // The copy keeps the tween alive even if playing it adds steps and `_steps` moves in
        // memory.
        if (const std::shared_ptr<TweenState> tween = step.tween) {
            tween->PlayTo(time - step.time);
        } else if (!std::exchange(step.done, true)) {
            // `done` is already set here, so playing on does not run the callback twice.
            Run(step.callback);
        }
    }
}

void SequenceState::Rewind(double time) {
    // Last first, so that of several steps on one property the earliest has the last word.
    for (Step& step : std::views::reverse(_steps)) {
        if (step.tween) step.tween->RewindTo(time - step.time);
        // Callbacks do not run on the way back, but those at or after `time` are made ready to run
        // again.
        if (step.time >= time) step.done = false;
    }
}

void SequenceState::OnEnded() {
    for (size_t index = 0; index < _steps.size(); ++index) {  // NOLINT(modernize-loop-convert): may grow
        if (const std::shared_ptr<TweenState> tween = _steps[index].tween) tween->Kill(false);
    }
}

}  // namespace engine

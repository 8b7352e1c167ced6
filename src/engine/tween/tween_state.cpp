/*
 * Drives a tween through delay, passes and callbacks, and leaves the drawing of a pass to the
 * virtual Show. Advance adds up time and hands it to PlayTo, which begins the tween, catches up on
 * finished passes and shows the current one; End then closes it. RewindTo moves the position back,
 * while ShowAt shows a time without moving it. Callbacks may kill the tween or lose its owner, so
 * activity is checked again after they run.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>

#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/tween/tween_scheduler.h"

namespace engine {

bool TweenState::OwnersAlive() const {
    return std::ranges::all_of(owners, &Owner::IsAlive);
}

bool TweenState::IsActive() const {
    return !_ended && OwnersAlive();
}

double TweenState::TotalDuration() const {
    return delay + PassDuration() * std::max(loops, 1);
}

bool TweenState::EndsWithin(double seconds) const {
    if (!IsActive() || paused || nested || IsEndless()) return false;
    return _through || _elapsed + seconds + TOLERANCE >= TotalDuration();
}

void TweenState::Advance(double seconds) {
    _elapsed += seconds;
    if (PlayTo(_elapsed)) End();
}

int TweenState::LoopAt(double playTime) const {
    // A pass that takes no time would loop for ever within one frame.
    if (PassDuration() <= 0) return IsEndless() ? _loopsDone + 1 : loops;
    // Counts finished passes. With 0.5 s each, 0.99995 already gives 2, since the tolerance lifts
    // it just over 1.
    const auto loop = static_cast<int>((playTime + TOLERANCE) / PassDuration());
    return IsEndless() ? loop : std::min(loop, loops);
}

bool TweenState::PlayTo(double time) {
    // True for a dead owner as well, so that Advance goes on to End.
    if (_through || !IsActive()) return true;
    if (time + TOLERANCE < delay) return false;
    if (!_begun) {
        _begun = true;
        Run(onStart);
        if (IsActive()) RunLogged([this] { Begin(); });
    }

    const double playTime = std::max(time - delay, 0.0);
    // One long step may cover several passes. At 1.2 s with passes of 0.5, two are shown to their
    // end with their callbacks, and the last 0.2 is shown further down.
    for (const int reached = LoopAt(playTime); _loopsDone < reached && IsActive();) {
        ShowInLoop(_loopsDone++, PassDuration(), false);
        _through = _loopsDone == loops;
        if (_through) Run(onUpdate);
        Run(onStepComplete);
        // Returns to the start before the next pass; -1 lies before it and is clamped to progress
        // 0. A yoyo needs no such jump, as it turns round where it stands.
        if (!_through && IsActive() && loopType == LoopType::Restart) Show(-1, true);
    }
    if (!IsActive()) return true;

    if (_through) {
        // A tween on its own already counts as ended for its completion callback.
        _ended = !nested;
        // Calls RunLogged directly, because Run would refuse a tween that counts as ended.
        if (onComplete) RunLogged(Action(onComplete));
        // Taken back so that End still does its work, including onKill.
        if (!nested) _ended = false;
    } else if (PassDuration() > 0) {
        ShowInLoop(_loopsDone, std::max(playTime - _loopsDone * PassDuration(), 0.0), false);
        Run(onUpdate);
    }
    return _through;
}

void TweenState::RewindTo(double time) {
    if (!_begun || !IsActive()) return;
    const double playTime = time - delay;
    if (playTime >= TotalDuration() - delay && _through) return;
    _through = false;
    // Stays within the last pass: three loops allow at most index 2.
    _loopsDone = playTime > 0 && PassDuration() > 0 ? std::min(LoopAt(playTime), std::max(loops, 1) - 1) : 0;
    ShowInLoop(_loopsDone, playTime - _loopsDone * PassDuration(), true);
}

bool TweenState::ShowAt(double time) {
    if (!_begun || !IsActive() || PassDuration() <= 0 || time + TOLERANCE < delay) return false;
    const double playTime = std::max(time - delay, 0.0);
    // At the very end LoopAt equals `loops`, so the index is held at the last pass, which is then
    // shown complete.
    const int loop = IsEndless() ? LoopAt(playTime) : std::min(LoopAt(playTime), std::max(loops, 1) - 1);
    ShowInLoop(loop, std::min(playTime - loop * PassDuration(), PassDuration()), false);
    return true;
}

// Mirrors time on a yoyo's odd passes: 0.5 into a pass of 2 s shows 1.5, running backwards.
// Rewinding flips the direction once more.
void TweenState::ShowInLoop(int loop, double passTime, bool rewinding) {
    const bool returning = IsReturning(loop);
    Show(returning ? PassDuration() - passTime : passTime, returning != rewinding);
}

void TweenState::Kill(bool complete) {
    if (_ended) return;
    // Playing to the end runs the outstanding callbacks. An endless tween has no end to go to and
    // simply stops.
    if (complete && !IsEndless()) PlayTo(TotalDuration());
    End();
}

void TweenState::End() {
    if (_ended) return;
    // Set before the callbacks, so that a Kill from within them returns at once.
    _ended = true;
    OnEnded();
    if (onKill && OwnersAlive()) RunLogged(Action(onKill));
}

float TweenState::Eased(double passTime) const {
    // Without a duration there is nothing to divide by: a time before the start gives 0, any other
    // 1.
    const double fraction = PassDuration() > 0 ? passTime / PassDuration() : passTime < 0 ? 0 : 1;
    const auto t = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    return curve.IsEmpty() ? Evaluate(ease, t, overshoot) : curve.Evaluate(t);
}

void TweenState::Run(const Action& callback) const {
    // A copy, because the callback may replace itself.
    if (callback && IsActive()) RunLogged(Action(callback));
}

Tween ValueTween::Play(const Owner& owner, float seconds, Start start) {
    return Tween(
        Global<TweenScheduler>().Add(std::make_shared<ValueTween>(owner, seconds, std::move(start))));
}

void ValueTween::Begin() {
    if (_start) _apply = _start(relative);
}

// Before the beginning it uses a setter of its own, kept between calls: reading the start again
// would take the value just shown for the real one. Begin still reads it afresh.
bool ValueTween::ShowAt(double time) {
    if (HasBegun()) return TweenState::ShowAt(time);
    if (!_start || !IsActive() || time + TOLERANCE < delay) return false;
    // It begins from where the value stands now.
    if (!_aheadOfBeginning) _aheadOfBeginning = _start(relative);
    _aheadOfBeginning(Eased(std::min(time - delay, PassDuration())));
    return true;
}

void ValueTween::Show(double passTime, bool /*backwards*/) {
    if (!_apply) return;
    try {
        _apply(Eased(passTime));
    } catch (const std::exception& error) {
        // Once is enough: it would fail again in every frame.
        LogError(error.what());
        // Only the setter is dropped; the tween runs on, and its callbacks still come.
        _apply = nullptr;
    }
}

}  // namespace engine

/*
 * Implements the handles through which callers configure, control and combine tweens. A handle
 * holds just a weak reference; the scheduler owns the state, so an operation locks the reference
 * first and does nothing if the state is gone. Setters write straight into the state and return a
 * handle to it, which allows chaining. The free functions at the end act on the scheduler, picking
 * tweens by target or id or passing on the frame step.
 */
#include "engine/tween/tween.h"

#include <limits>

#include "engine/base/frame_time.h"
#include "engine/base/globals.h"
#include "engine/base/math.h"
#include "engine/tween/sequence_state.h"
#include "engine/tween/tween_scheduler.h"

namespace engine {
namespace {

/// Calls `change` with the state, unless the tween is over.
template <class State = TweenState, class Change>
void With(const std::weak_ptr<TweenState>& reference, Change change) {
    // The strong reference keeps the state alive while `change` runs, even if a callback started
    // by it makes the scheduler let go of the tween.
    const std::shared_ptr<TweenState> state = reference.lock();
    // The cast is unchecked: State may be SequenceState only where the reference came from a
    // Sequence.
    if (state && state->IsActive()) change(static_cast<State&>(*state));
}

// T is deduced from the member and from the value, so the two types must match exactly.
template <class T>
Tween Set(const std::weak_ptr<TweenState>& reference, T TweenState::*member, T value) {
    With(reference, [&](TweenState& state) { state.*member = std::move(value); });
    return Tween(reference);
}

// Looks for the scheduler without requiring one, so that killing does nothing where none exists.
void KillWhere(const TweenScheduler::Filter& filter, bool complete) {
    if (auto* scheduler = FindService<TweenScheduler>()) scheduler->Kill(filter, complete);
}

}  // namespace

// Clears the curve first, because Eased prefers a curve that isn't empty and would ignore the new
// ease.
Tween Tween::SetEase(Ease ease, float overshoot) const {
    Set(_state, &TweenState::curve, Curve());
    Set(_state, &TweenState::overshoot, overshoot);
    return Set(_state, &TweenState::ease, ease);
}

// The ease stays stored but has no effect while the curve isn't empty.
Tween Tween::SetEase(Curve curve) const {
    return Set(_state, &TweenState::curve, std::move(curve));
}

Tween Tween::SetDelay(float seconds) const {
    return Set(_state, &TweenState::delay, std::max(seconds, 0.f));
}

// A count of 0 becomes 1, since PlayTo finishes when the passes done equal `loops`. Any negative
// count is endless.
Tween Tween::SetLoops(int loops, LoopType type) const {
    Set(_state, &TweenState::loopType, type);
    return Set(_state, &TweenState::loops, loops == 0 ? 1 : loops);
}

Tween Tween::SetRelative() const {
    return Set(_state, &TweenState::relative, true);
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return Set(_state, &TweenState::unscaled, unscaled);
}

Tween Tween::SetTarget(Owner target) const {
    return Set(_state, &TweenState::target, std::move(target));
}

Tween Tween::SetId(std::string id) const {
    return Set(_state, &TweenState::id, std::move(id));
}

// Adds to the owners instead of replacing them. The tween stops being active as soon as one of
// them is gone.
Tween Tween::Link(Owner owner) const {
    With(_state, [&](TweenState& state) { state.owners.push_back(std::move(owner)); });
    return *this;
}

Tween Tween::OnStart(Action callback) const {
    return Set(_state, &TweenState::onStart, std::move(callback));
}

Tween Tween::OnUpdate(Action callback) const {
    return Set(_state, &TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnStepComplete(Action callback) const {
    return Set(_state, &TweenState::onStepComplete, std::move(callback));
}

Tween Tween::OnComplete(Action callback) const {
    return Set(_state, &TweenState::onComplete, std::move(callback));
}

Tween Tween::OnKill(Action callback) const {
    return Set(_state, &TweenState::onKill, std::move(callback));
}

void Tween::Kill(bool complete) const {
    With(_state, [complete](TweenState& state) { state.Kill(complete); });
}

void Tween::Pause() const {
    Set(_state, &TweenState::paused, true);
}

void Tween::Play() const {
    Set(_state, &TweenState::paused, false);
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && state->IsActive() && !state->paused;
}

float Tween::Duration(bool includeLoops) const {
    const auto state = _state.lock();
    if (!state) return 0;
    if (includeLoops && state->IsEndless()) return std::numeric_limits<float>::infinity();
    return static_cast<float>(state->PassDuration() * (includeLoops ? state->loops : 1));
}

bool Tween::EndsWithTheNextFrame() const {
    const auto state = _state.lock();
    if (!state) return false;
    const FrameTime& time = Time();
    // Picks the same clock as the scheduler's step, or the answer would be wrong under a changed
    // time scale.
    return state->EndsWithin(state->unscaled ? time.unscaledDelta : time.delta);
}

// The scheduler takes ownership at once, so even a sequence that is never filled gets stepped.
Sequence::Sequence(Owner owner)
    : Tween(Global<TweenScheduler>().Add(std::make_shared<SequenceState>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
    // The lock yields null for an empty or released tween, and that null is passed on. Reading
    // another handle's protected `_state` is possible because Sequence is a friend of Tween.
    With<SequenceState>(_state, [&](SequenceState& state) { state.Append(tween._state.lock()); });
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    With<SequenceState>(_state, [&](SequenceState& state) { state.Join(tween._state.lock()); });
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    With<SequenceState>(_state, [&](SequenceState& state) { state.Insert(time, tween._state.lock()); });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With<SequenceState>(_state, [&](SequenceState& state) { state.AppendInterval(seconds); });
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    With<SequenceState>(_state, [&](SequenceState& state) { state.PrependInterval(seconds); });
    return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
    With<SequenceState>(_state, [&](SequenceState& state) { state.AppendCallback(std::move(callback)); });
    return *this;
}

Sequence Sequence::InsertCallback(float time, Action callback) const {
    With<SequenceState>(_state,
                        [&](SequenceState& state) { state.InsertCallback(time, std::move(callback)); });
    return *this;
}

namespace tween {

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return ValueTween::Play(owner, seconds,
                            [from, to, apply = std::move(apply)](bool relative) -> ValueTween::Apply {
                                // Without a function the tween still takes its time and runs its
                                // callbacks, but shows nothing.
                                if (!apply) return nullptr;
                                // Relative, from 2 with `to` 3 ends at 5. The exact end is passed
                                // at t == 1, free of rounding.
                                return [from, end = relative ? from + to : to, apply](float t) {
                                    apply(t == 1 ? end : Lerp(from, end, t));
                                };
                            });
}

Tween Delay(Owner owner, float seconds, Action callback) {
    // The callback is a step, so that it survives an OnComplete of the caller's.
    return Sequence(std::move(owner))
        .AppendInterval(seconds)
        .AppendCallback(std::move(callback))
        .SetUnscaled();
}

// Compares the target, not the owners, so a tween given another target is no longer found by its
// owner. Steps inside a sequence are passed over, because the scheduler leaves nested tweens
// alone.
void Kill(const Owner& target, bool complete) {
    KillWhere([&target](const TweenState& tween) { return tween.target == target; }, complete);
}

void KillById(std::string_view id, bool complete) {
    // An empty id matches nothing; otherwise it would match the tweens that were never given one.
    KillWhere([id](const TweenState& tween) { return !id.empty() && tween.id == id; }, complete);
}

void KillAll(bool complete) {
    KillWhere([](const TweenState& /*tween*/) { return true; }, complete);
}

// A paused tween counts too, as long as it is active and not nested.
bool IsTweening(const Owner& target) {
    return Global<TweenScheduler>().Any(
        [&target](const TweenState& tween) { return tween.target == target; });
}

// Add copies this setting into a new tween, so those already made keep their clock.
void SetUnscaledByDefault(bool unscaled) {
    Global<TweenScheduler>().unscaledByDefault = unscaled;
}

// Both counts go into one sum because tweens and sequences share a single list.
void Reserve(int tweens, int sequences) {
    Global<TweenScheduler>().Reserve(static_cast<size_t>(tweens) + static_cast<size_t>(sequences));
}

void Step(float delta, float unscaledDelta) {
    Global<TweenScheduler>().Step(delta, unscaledDelta);
}

}  // namespace tween
}  // namespace engine

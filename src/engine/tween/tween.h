#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/base/signal.h"
#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace engine {

class TweenState;

enum class LoopType { Restart, Yoyo };

/// Refers to a running animation; once that has ended, or when empty, every operation does nothing.
///
/// A tween starts by itself with the next tween step, and until then can be put into a Sequence. It reads
/// its start value when it starts. When its owner is destroyed it is dropped and none of its callbacks run.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// OutQuad unless set; a sequence is linear.
    Tween SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// -1 loops without end.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// The end value counts from the start value.
    Tween SetRelative() const;
    Tween SetUnscaled(bool unscaled = true) const;
    /// What `tween::Kill` finds it by. The target is at first the owner.
    Tween SetTarget(Owner target) const;
    Tween SetId(std::string id) const;
    /// A further owner, for callbacks that use an object which the animated one may outlive.
    Tween Link(Owner owner) const;

    /// Each replaces the earlier callback of its kind. At the end they run as update, complete, kill.
    Tween OnStart(Action callback) const;
    Tween OnUpdate(Action callback) const;
    Tween OnStepComplete(Action callback) const;
    Tween OnComplete(Action callback) const;
    Tween OnKill(Action callback) const;

    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }
    void Pause() const;
    void Play() const;

    /// Neither ended nor killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    float Duration(bool includeLoops = true) const;
    /// The next frame's step ends it, and runs its completion.
    bool EndsWithTheNextFrame() const;

protected:
    friend class Sequence;
    std::weak_ptr<TweenState> _state;
};

/// A tween made of other tweens, pauses and callbacks. An empty one completes in the next frame.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the step appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(Action callback) const;
    Sequence InsertCallback(float time, Action callback) const;
};

namespace tween {

/// Hands `apply` a number that moves from `from` to `to`.
Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply);
/// Calls `callback` after `seconds` of unscaled time; never inline, even for 0.
Tween Delay(Owner owner, float seconds, Action callback);

void Kill(const Owner& target, bool complete = false);
void KillById(std::string_view id, bool complete = false);
void KillAll(bool complete = false);
bool IsTweening(const Owner& target);

void SetUnscaledByDefault(bool unscaled);
void Reserve(int tweens, int sequences);
/// For the frame loop.
void Step(float delta, float unscaledDelta);

}  // namespace tween
}  // namespace engine

/*
 * Starts tween cases and drives them in three loops, one for each kind of engine update. Loops,
 * host and open collection live in one global state, so the static methods work from anywhere.
 * Adding a case makes sure that a host component exists; its passes then advance the loops. The
 * timer, value and condition helpers build a case and hand it to StartCase with a duration, time
 * scale and loop.
 */
#include "core/tween/tween.h"

#include <algorithm>
#include <array>

#include "core/tween/tween_cases.h"
#include "core/tween/tween_loop.h"
#include "engine/base/globals.h"
#include "engine/scene/node.h"

namespace Sorbel {
namespace {

constexpr std::array ALL_LOOPS{TweenType::Update, TweenType::FixedUpdate, TweenType::LateUpdate};

struct TweenState {
    engine::Handle<Tween> host;
    std::array<TweenLoop, ALL_LOOPS.size()> loops{{{"update", 300}, {"fixed", 30}, {"late", 0}}};
    std::shared_ptr<TweenCaseCollection> openCollection;
};

TweenState& State() {
    return engine::Global<TweenState>();
}

// Tells the real loops from other values of TweenType; check it before LoopOf, whose at() throws
// on an index beyond the array.
bool IsLoop(TweenType tweenType) {
    return std::ranges::count(ALL_LOOPS, tweenType) > 0;
}

// The enum value is the index, so the loops must stand in the order of TweenType.
TweenLoop& LoopOf(TweenType tweenType) {
    return State().loops.at(static_cast<std::size_t>(tweenType));
}

// Created on demand; the new component registers itself as host in OnCreate.
Tween& Host() {
    return State().host ? *State().host : engine::Node::Create("Tween").Add<Tween>();
}

// A type without a loop is ignored.
void ForEachCase(TweenType tweenType, TweenCasePtr (TweenCase::*operation)()) {
    if (IsLoop(tweenType)) std::ranges::for_each(LoopOf(tweenType).Tweens(), operation);
}

}  // namespace

void Tween::OnCreate() {
    // The first component stays host. A later one changes nothing here, and its passes do nothing.
    if (State().host) return;
    State().host = this;
    GetNode().KeepAcrossScenes();
}

void Tween::Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount,
                 bool systemLogs) {
    LoopOf(TweenType::Update).SetCapacity(tweensUpdateCount);
    LoopOf(TweenType::FixedUpdate).SetCapacity(tweensFixedUpdateCount);
    LoopOf(TweenType::LateUpdate).SetCapacity(tweensLateUpdateCount);
    _systemLogs = systemLogs;
}

void Tween::RunPass(TweenType tweenType) {
    // Keeps a second component from advancing the same loop twice in one frame.
    if (State().host.Get() == this) LoopOf(tweenType).RunPass();
}

const TweenLoop& Tween::Loop(TweenType tweenType) {
    return LoopOf(tweenType);
}

void Tween::AddTween(const TweenCasePtr& tweenCase, TweenType tweenType) {
    // Called for its effect: without a host nothing would run the loops.
    Host();
    if (IsLoop(tweenType)) LoopOf(tweenType).Add(tweenCase);
    // An open collection receives every case added meanwhile, whichever loop it runs in.
    if (State().openCollection) State().openCollection->AddTween(tweenCase);
}

TweenCasePtr Tween::DelayedCall(engine::Owner owner, float delay, TweenCallback callback, bool unscaledTime,
                                TweenType tweenType) {
    // A delay of zero or less calls back before returning and gives null, so callers must check
    // the result before using it.
    if (delay <= 0) {
        if (callback) callback();
        return nullptr;
    }
    // A bare case serves as the timer: its duration is the delay, and completing it runs the
    // callback.
    const auto timer = std::make_shared<TweenCase>(std::move(owner));
    return StartCase(timer->OnComplete(std::move(callback)), delay, unscaledTime, tweenType);
}

// The goal is fixed at the call. With 100 frames counted and an offset of 1, the case completes at
// its first step with the count at 101 or more. Holding the loop by reference works because it
// lives in the global state.
TweenCasePtr Tween::NextFrame(engine::Owner owner, TweenCallback callback, int framesOffset,
                              bool unscaledTime, TweenType updateMethod) {
    if (!IsLoop(updateMethod)) return nullptr;
    const TweenLoop& loop = LoopOf(updateMethod);
    const auto checkFrameState = [&loop, resultFrame = loop.FramesCount() + framesOffset](TweenCase& self) {
        if (resultFrame <= loop.FramesCount()) self.Complete();
    };
    return DoWaitForCondition(std::move(owner), checkFrameState, unscaledTime, updateMethod)
        ->OnComplete(std::move(callback));
}

TweenCasePtr Tween::DoFloat(engine::Owner owner, float startValue, float resultValue, float time,
                            std::function<void(float)> callback, bool unscaledTime, TweenType tweenType) {
    return StartCase(std::make_shared<TweenCaseFunction<float>>(std::move(owner), startValue, resultValue,
                                                                std::move(callback)),
                     time, unscaledTime, tweenType);
}

TweenCasePtr Tween::DoColor(engine::Owner owner, engine::Color startValue, engine::Color resultValue,
                            float time, std::function<void(engine::Color)> callback, bool unscaledTime,
                            TweenType tweenType) {
    return StartCase(std::make_shared<TweenCaseFunction<engine::Color>>(std::move(owner), startValue,
                                                                        resultValue, std::move(callback)),
                     time, unscaledTime, tweenType);
}

// The duration is ENDLESS, so the callback is expected to call Complete on the case it is given.
// It is asked at each step.
TweenCasePtr Tween::DoWaitForCondition(engine::Owner owner, std::function<void(TweenCase&)> callback,
                                       bool unscaledTime, TweenType tweenType) {
    auto step = [callback = std::move(callback)](TweenCase& self, float /*deltaTime*/) { callback(self); };
    return StartCase(std::make_shared<TweenCaseAction>(std::move(owner), std::move(step)), ENDLESS,
                     unscaledTime, tweenType);
}

engine::RoutineHandle Tween::InvokeCoroutine(engine::Routine routine) {
    // Runs on the host, which is kept across scenes, so the routine does not depend on a component
    // of the caller.
    return Host().StartRoutine(std::move(routine));
}

void Tween::Pause(TweenType tweenType) {
    ForEachCase(tweenType, &TweenCase::Pause);
}

void Tween::Resume(TweenType tweenType) {
    ForEachCase(tweenType, &TweenCase::Resume);
}

void Tween::Remove(TweenType tweenType) {
    // Ends the cases through Kill, not Complete.
    ForEachCase(tweenType, &TweenCase::Kill);
}

void Tween::PauseAll() {
    std::ranges::for_each(ALL_LOOPS, Pause);
}

void Tween::ResumeAll() {
    std::ranges::for_each(ALL_LOOPS, Resume);
}

void Tween::RemoveAll() {
    std::ranges::for_each(ALL_LOOPS, Remove);
}

// Collections do not nest: beginning another replaces the open one, which keeps its cases but gets
// no more.
std::shared_ptr<TweenCaseCollection> Tween::BeginTweenCaseCollection() {
    return State().openCollection = std::make_shared<TweenCaseCollection>();
}

void Tween::EndTweenCaseCollection() {
    // Drops only this share of the collection; the caller's pointer keeps it alive.
    State().openCollection.reset();
}

}  // namespace Sorbel

#include "core/tween/tween_case.h"

#include <algorithm>

#include "core/tween/tween.h"
#include "engine/base/math.h"

namespace Sorbel {

TweenCasePtr TweenCase::StartTween() {
    Tween::AddTween(shared_from_this(), tweenType);
    return shared_from_this();
}

TweenCasePtr TweenCase::OnComplete(engine::Action callback) {
    if (callback) _onCompleteCallbacks.push_back(std::move(callback));
    return shared_from_this();
}

TweenCasePtr TweenCase::SetEasing(Ease::Type type) {
    _easeFunction = Ease::GetFunction(type);
    return shared_from_this();
}

TweenCasePtr TweenCase::EnableCustomEasing(engine::Curve curve) {
    if (!curve.IsEmpty()) {
        _easeFunction = [curve = std::move(curve)](float p) {
            return curve.Evaluate(p * curve.keys.back().time);
        };
    }
    return shared_from_this();
}

TweenCasePtr TweenCase::SetTime(float newDelay) {
    delay = newDelay;
    return shared_from_this();
}

TweenCasePtr TweenCase::SetUnscaledMode(bool unscaled) {
    isUnscaled = unscaled;
    return shared_from_this();
}

TweenCasePtr TweenCase::SetType(TweenType type) {
    tweenType = type;
    return shared_from_this();
}

TweenCasePtr TweenCase::Pause() {
    isPaused = true;
    return shared_from_this();
}

TweenCasePtr TweenCase::Resume() {
    isPaused = false;
    return shared_from_this();
}

TweenCasePtr TweenCase::Complete() {
    state = 1;
    isCompleted = true;
    return Resume();
}

TweenCasePtr TweenCase::Kill() {
    isActive = false;
    isKilling = true;
    return shared_from_this();
}

void TweenCase::NextState(float deltaTime) {
    state = delay > 0 ? engine::Clamp01(state + deltaTime / delay) : 1;
    if (state >= 1) isCompleted = true;
}

void TweenCase::Step(float deltaTime) {
    NextState(deltaTime);
    Invoke(deltaTime);
    if (!isCompleted || isKilling) return;
    DefaultComplete();
    for (const engine::Action& callback : std::exchange(_onCompleteCallbacks, {})) callback();
    Kill();
}

void TweenCaseCollection::AddTween(const TweenCasePtr& tweenCase) {
    tweenCase->OnComplete([progress = _progress] {
        if (--progress->pending > 0) return;
        for (const engine::Action& callback : std::vector(progress->callbacks)) callback();
    });
    _tweenCases.push_back(tweenCase);
    ++_progress->pending;
}

TweenCaseCollection& TweenCaseCollection::operator+(const TweenCasePtr& tweenCase) {
    AddTween(tweenCase);
    return *this;
}

void TweenCaseCollection::OnComplete(engine::Action callback) {
    if (callback) _progress->callbacks.push_back(std::move(callback));
}

bool TweenCaseCollection::IsComplete() const {
    return std::ranges::all_of(_tweenCases, &TweenCase::isCompleted);
}

void TweenCaseCollection::Complete() {
    std::ranges::for_each(_tweenCases, &TweenCase::Complete);
}

void TweenCaseCollection::Kill() {
    std::ranges::for_each(_tweenCases, &TweenCase::Kill);
}

}  // namespace Sorbel

#pragma once

#include <functional>
#include <limits>

#include "core/tween/tween_case.h"
#include "engine/base/math.h"

namespace Sorbel {

/// The duration of a case that time alone never completes.
constexpr float ENDLESS = std::numeric_limits<float>::max();

inline TweenCasePtr StartCase(const TweenCasePtr& tweenCase, float time, bool unscaledTime,
                              TweenType tweenType) {
    return tweenCase->SetTime(time)->SetUnscaledMode(unscaledTime)->SetType(tweenType)->StartTween();
}

/// Moves one value from where it was at the call. An easing that overshoots carries it past the ends.
template <class Value>
class TweenCaseFunction final : public TweenCase {
public:
    TweenCaseFunction(engine::Owner owner, Value startValue, Value resultValue,
                      std::function<void(Value)> set)
        : TweenCase(std::move(owner)),
          _startValue(startValue),
          _resultValue(resultValue),
          _set(std::move(set)) {}

    void Invoke(float /*deltaTime*/) override {
        _set(engine::Lerp(_startValue, _resultValue, Interpolate(state)));
    }
    void DefaultComplete() override { _set(_resultValue); }

private:
    Value _startValue;
    Value _resultValue;
    std::function<void(Value)> _set;
};

/// A case given by what it does at each step and at its end.
class TweenCaseAction final : public TweenCase {
public:
    using StepAction = std::function<void(TweenCase& self, float deltaTime)>;

    TweenCaseAction(engine::Owner owner, StepAction step, engine::Action complete = {})
        : TweenCase(std::move(owner)), _step(std::move(step)), _complete(std::move(complete)) {}

    void Invoke(float deltaTime) override { _step(*this, deltaTime); }
    void DefaultComplete() override {
        if (_complete) _complete();
    }

private:
    StepAction _step;
    engine::Action _complete;
};

}  // namespace Sorbel

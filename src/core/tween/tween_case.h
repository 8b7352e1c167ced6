#pragma once

#include <memory>
#include <vector>

#include "core/tween/ease.h"
#include "engine/base/signal.h"
#include "engine/tween/curve.h"

namespace Sorbel {

/// The pass of the frame in which a case is stepped.
enum class TweenType { Update, FixedUpdate, LateUpdate };

class TweenCase;
using TweenCasePtr = std::shared_ptr<TweenCase>;

/// One timer or animation of the framework's tween engine; by itself, a timer. The setters chain.
/// When its owner is destroyed it is dropped without completing.
class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    explicit TweenCase(engine::Owner owner) : parentObject(std::move(owner)) {}
    virtual ~TweenCase() = default;

    virtual TweenCasePtr StartTween();
    virtual bool Validate() const { return parentObject.IsAlive(); }
    virtual void Invoke(float /*deltaTime*/) {}
    virtual void DefaultComplete() {}

    /// Runs after the callbacks added earlier.
    TweenCasePtr OnComplete(engine::Action callback);
    TweenCasePtr SetEasing(Ease::Type type);
    /// The curve is stretched over the case, whatever its length.
    TweenCasePtr EnableCustomEasing(engine::Curve curve);
    TweenCasePtr SetTime(float newDelay);
    TweenCasePtr SetUnscaledMode(bool unscaled);
    /// Only before StartTween.
    TweenCasePtr SetType(TweenType type);

    TweenCasePtr Pause();
    TweenCasePtr Resume();
    /// Completes it at its next step.
    TweenCasePtr Complete();
    /// Stops it without its completion callbacks.
    TweenCasePtr Kill();

    float Interpolate(float p) const { return _easeFunction(p); }
    void NextState(float deltaTime);
    /// One whole step: progress, Invoke and, at the end, the completion.
    void Step(float deltaTime);

    /// The place in its loop; -1 outside one.
    int activeId = -1;
    /// The duration, not a wait before the start.
    float delay = 0;
    /// Progress before easing, 0 to 1.
    float state = 0;
    bool isActive = false;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    bool isKilling = false;
    TweenType tweenType = TweenType::Update;
    engine::Owner parentObject;

private:
    Ease::EaseFunction _easeFunction = Ease::GetFunction(Ease::Type::Linear);
    std::vector<engine::Action> _onCompleteCallbacks;
};

/// Cases that are completed, killed or waited for together.
class TweenCaseCollection {
public:
    void AddTween(const TweenCasePtr& tweenCase);
    TweenCaseCollection& operator+(const TweenCasePtr& tweenCase);
    /// Runs once every case has completed; a killed case never does.
    void OnComplete(engine::Action callback);
    bool IsComplete() const;
    void Complete();
    void Kill();

private:
    /// Shared with the cases, which may outlive the collection.
    struct Progress {
        int pending = 0;
        std::vector<engine::Action> callbacks;
    };

    std::vector<TweenCasePtr> _tweenCases;
    std::shared_ptr<Progress> _progress = std::make_shared<Progress>();
};

}  // namespace Sorbel

#pragma once

#include <functional>
#include <memory>

#include "core/tween/tween_case.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace Sorbel {

class TweenLoop;

/// The framework's tween engine and the game's timer. It is independent of engine/tween, so killing
/// every tween there leaves these running. The component is the host that steps the cases: the first
/// one created does, and one is made when a case starts without any.
class Tween : public engine::Component {
public:
    using TweenCallback = engine::Action;

    void Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs);

    /// A delay of 0 or less runs the callback at once and answers null.
    static TweenCasePtr DelayedCall(engine::Owner owner, float delay, TweenCallback callback,
                                    bool unscaledTime = false, TweenType tweenType = TweenType::Update);
    /// Counts passes of the loop, so a call made before this frame's pass counts that one too.
    static TweenCasePtr NextFrame(engine::Owner owner, TweenCallback callback, int framesOffset = 1,
                                  bool unscaledTime = false, TweenType updateMethod = TweenType::Update);
    static TweenCasePtr DoFloat(engine::Owner owner, float startValue, float resultValue, float time,
                                std::function<void(float)> callback, bool unscaledTime = false,
                                TweenType tweenType = TweenType::Update);
    static TweenCasePtr DoColor(engine::Owner owner, engine::Color startValue, engine::Color resultValue,
                                float time, std::function<void(engine::Color)> callback,
                                bool unscaledTime = false, TweenType tweenType = TweenType::Update);
    /// Calls `callback` at every step until it completes the case.
    static TweenCasePtr DoWaitForCondition(engine::Owner owner, std::function<void(TweenCase&)> callback,
                                           bool unscaledTime = false,
                                           TweenType tweenType = TweenType::Update);

    static engine::RoutineHandle InvokeCoroutine(engine::Routine routine);
    static void StopCustomCoroutine(const engine::RoutineHandle& routine) { routine.Stop(); }

    static void Pause(TweenType tweenType);
    static void Resume(TweenType tweenType);
    static void Remove(TweenType tweenType);
    static void PauseAll();
    static void ResumeAll();
    static void RemoveAll();

    /// Collects every case that starts until the collection is ended.
    static std::shared_ptr<TweenCaseCollection> BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    /// For TweenCase::StartTween.
    static void AddTween(const TweenCasePtr& tweenCase, TweenType tweenType);
    static const TweenLoop& Loop(TweenType tweenType);

    bool SystemLogs() const { return _systemLogs; }

protected:
    void OnCreate() override;
    void OnFixedUpdate() override { RunPass(TweenType::FixedUpdate); }
    void OnUpdate() override { RunPass(TweenType::Update); }
    void OnLateUpdate() override { RunPass(TweenType::LateUpdate); }

private:
    void RunPass(TweenType tweenType);

    bool _systemLogs = false;
};

}  // namespace Sorbel

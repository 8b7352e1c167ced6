#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// What a Tween refers to: the delay, the loops and the callbacks around one pass, which a subclass plays.
class TweenState {
public:
    /// Frame times do not add up exactly; a time this close counts as reached.
    static constexpr double TOLERANCE = 1e-4;

    explicit TweenState(const Owner& owner) : owners{owner}, target(owner) {}
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;
    virtual ~TweenState() = default;

    std::vector<Owner> owners;
    Owner target;
    std::string id;
    Ease ease = Ease::OutQuad;
    float overshoot = DEFAULT_OVERSHOOT;
    Curve curve;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    /// A step of a sequence, which alone moves it.
    bool nested = false;
    Action onStart, onUpdate, onStepComplete, onComplete, onKill;

    bool IsActive() const;
    bool IsEndless() const { return loops < 0; }
    virtual double PassDuration() const = 0;
    /// With the delay and all loops; an endless tween counts one.
    double TotalDuration() const;

    /// Whether an Advance by `seconds` would end it.
    bool EndsWithin(double seconds) const;
    /// Moves a tween that stands on its own, and ends it when it is through.
    void Advance(double seconds);
    /// Plays forward to `time` since the beginning of the delay. True once it is through.
    bool PlayTo(double time);
    /// Shows an earlier time without running callbacks, so that it can be played from there again.
    void RewindTo(double time);
    void Kill(bool complete);
    /// Shows what it will show `seconds` after the latest step, running no callback, until EndShowAhead.
    /// False for one that shows nothing new by then.
    bool ShowAhead(double seconds) { return !_through && IsActive() && ShowAt(_elapsed + seconds); }
    /// As PlayTo would show `time`, but without callbacks or changing where it stands.
    virtual bool ShowAt(double time);
    virtual void EndShowAhead() {}
    /// It, and for a sequence every step within, deepest last.
    virtual void VisitAll(const std::function<void(const TweenState&)>& visit) const { visit(*this); }

protected:
    bool HasBegun() const { return _begun; }
    /// Runs once, when the delay is over.
    virtual void Begin() {}
    virtual void Show(double passTime, bool backwards) = 0;
    virtual void OnEnded() {}

    float Eased(double passTime) const;
    void Run(const Action& callback) const;

private:
    bool OwnersAlive() const;
    int LoopAt(double playTime) const;
    bool IsReturning(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
    void ShowInLoop(int loop, double passTime, bool rewinding);
    void End();

    double _elapsed = 0;
    int _loopsDone = 0;
    bool _begun = false;
    bool _through = false;
    bool _ended = false;
};

/// A tween of one value. `start` reads where the value is and answers what sets it for an eased progress.
class ValueTween final : public TweenState {
public:
    using Apply = std::function<void(float)>;
    using Start = std::function<Apply(bool relative)>;

    /// Makes one and hands it to the frame loop.
    static Tween Play(const Owner& owner, float seconds, Start start);

    ValueTween(const Owner& owner, float seconds, Start start)
        : TweenState(owner), _seconds(std::max(seconds, 0.f)), _start(std::move(start)) {}

    double PassDuration() const override { return _seconds; }
    bool ShowAt(double time) override;
    void EndShowAhead() override { _aheadOfBeginning = nullptr; }

private:
    void Begin() override;
    void Show(double passTime, bool backwards) override;

    float _seconds;
    Start _start;
    Apply _apply;
    /// What sets the value from where it stands, for a look ahead at a tween that has not yet begun.
    Apply _aheadOfBeginning;
};

}  // namespace engine

/*
 * Holds the timeline behind a Sequence: steps sorted by time, with the length of one pass kept
 * beside them. The delay, loops and callbacks come from TweenState, and this class supplies what a
 * single pass shows. The Sequence handle reaches the building methods through a weak reference.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_state.h"

namespace engine {

/// What a Sequence refers to: tweens and callbacks, each at its time.
class SequenceState final : public TweenState {
public:
    // Replaces the OutQuad default of TweenState, which a sequence would otherwise inherit.
    explicit SequenceState(const Owner& owner) : TweenState(owner) { ease = Ease::Linear; }

    double PassDuration() const override { return _duration; }
    bool ShowAt(double time) override;
    void EndShowAhead() override;
    void VisitAll(const std::function<void(const TweenState&)>& visit) const override;

    void Append(const std::shared_ptr<TweenState>& tween);
    // Inserts at the stored time of the last append, which is 0 while nothing has been appended.
    void Join(const std::shared_ptr<TweenState>& tween) { Insert(_lastAppended, tween); }
    void Insert(double time, const std::shared_ptr<TweenState>& tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(Action callback);
    void InsertCallback(double time, Action callback);

private:
    struct Step {
        double time = 0;
        std::shared_ptr<TweenState> tween;
        Action callback;
        bool done = false;
    };

    void Add(Step step, double length);
    void Show(double passTime, bool backwards) override;
    void PlayForward(double time);
    void Rewind(double time);
    void OnEnded() override;

    /// In order of time, and of adding where the times are equal.
    std::vector<Step> _steps;
    double _duration = 0;
    double _lastAppended = 0;
};

}  // namespace engine

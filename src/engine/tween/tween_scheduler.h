#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class TweenState;

/// Keeps and steps the tweens that are not part of a sequence, in the order of their making.
class TweenScheduler {
public:
    using Filter = std::function<bool(const TweenState&)>;

    bool unscaledByDefault = false;

    std::weak_ptr<TweenState> Add(std::shared_ptr<TweenState> tween);
    void Reserve(size_t count) { _tweens.reserve(count); }
    /// What is made from now on and takes no time sits out the coming step.
    void BeginFrame() { _firstOfFrame = _tweens.size(); }
    /// Tweens made meanwhile wait for the next step.
    void Step(float delta, float unscaledDelta);
    void Kill(const Filter& filter, bool complete);
    bool Any(const Filter& filter) const;
    /// Every tween that the next step will move, in the order of their making.
    void ForEachScheduled(const std::function<void(TweenState&)>& visit);
    size_t Count() const { return _tweens.size(); }

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
    std::optional<size_t> _firstOfFrame;
};

}  // namespace engine

/*
 * Owns the tweens in one list, advances them in order and drops those that ended or were taken
 * into a sequence. Callbacks may add or kill tweens during a pass, so entries are removed only at
 * the end of Step.
 */
#include "engine/tween/tween_scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/tween/tween_state.h"

namespace engine {
namespace {

bool IsScheduled(const TweenState& tween) {
    return !tween.nested && tween.IsActive();
}

}  // namespace

std::weak_ptr<TweenState> TweenScheduler::Add(std::shared_ptr<TweenState> tween) {
    tween->unscaled = unscaledByDefault;
    return _tweens.emplace_back(std::move(tween));
}

void TweenScheduler::Step(float delta, float unscaledDelta) {
    // Takes the mark and clears it. Without a BeginFrame since the last step, no tween is held
    // back.
    const size_t firstOfFrame = std::exchange(_firstOfFrame, {}).value_or(_tweens.size());
    // The count is fixed beforehand and access goes by index, because callbacks may append and
    // reallocate the list. The states themselves stay where they are.
    for (size_t index = 0, count = _tweens.size(); index < count; ++index) {
        TweenState& tween = *_tweens[index];
        if (index >= firstOfFrame && tween.TotalDuration() <= 0) continue;
        if (IsScheduled(tween) && !tween.paused) tween.Advance(tween.unscaled ? unscaledDelta : delta);
    }

    // What the callbacks captured is destroyed only once the list is whole again: it may use tweens itself.
    std::vector<std::shared_ptr<TweenState>> finished;
    for (std::shared_ptr<TweenState>& tween : _tweens) {
        if (!IsScheduled(*tween)) finished.push_back(std::move(tween));
    }
    std::erase(_tweens, nullptr);
}

void TweenScheduler::Kill(const Filter& filter, bool complete) {
    // Killed tweens remain in the list until the next Step clears them out.
    for (size_t index = 0, count = _tweens.size(); index < count; ++index) {
        TweenState& tween = *_tweens[index];
        if (filter(tween) && IsScheduled(tween)) tween.Kill(complete);
    }
}

void TweenScheduler::ForEachScheduled(const std::function<void(TweenState&)>& visit) {
    for (const auto& tween : _tweens) {
        if (IsScheduled(*tween) && !tween->paused) visit(*tween);
    }
}

bool TweenScheduler::Any(const Filter& filter) const {
    return std::ranges::any_of(_tweens,
                               [&](const auto& tween) { return filter(*tween) && IsScheduled(*tween); });
}

}  // namespace engine

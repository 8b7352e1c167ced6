#include "core/tween/tween_loop.h"

#include "engine/base/format.h"
#include "engine/base/frame_time.h"
#include "engine/base/log.h"

namespace Sorbel {
namespace {

constexpr int GROWTH = 50;

void StepCase(TweenCase& tweenCase, const engine::FrameTime& time) {
    if (!tweenCase.Validate()) tweenCase.Kill();
    if (!tweenCase.isActive || tweenCase.isPaused || (!tweenCase.isUnscaled && time.scale == 0)) return;
    try {
        tweenCase.Step(tweenCase.isUnscaled ? time.unscaledDelta : time.delta);
    } catch (const std::exception& error) {
        // Left alive it would fail again in every frame.
        tweenCase.Kill();
        engine::LogError(error.what());
    }
}

}  // namespace

void TweenLoop::SetCapacity(int capacity) {
    _capacity = std::max(capacity, static_cast<int>(_tweens.size()));
    _tweens.reserve(_capacity);
}

void TweenLoop::Add(TweenCasePtr tweenCase) {
    if (std::ssize(_tweens) >= _capacity) {
        SetCapacity(_capacity + GROWTH);
        engine::LogWarning(
            engine::Format("[Tween]: The amount of the tweens ({0}) was adjusted. Current size - {1}. "
                           "Change the default amount to prevent performance leak!",
                           _name, _capacity));
    }
    tweenCase->isActive = true;
    tweenCase->activeId = static_cast<int>(_tweens.size());
    _tweens.push_back(std::move(tweenCase));
}

void TweenLoop::RunPass() {
    ++_framesCount;
    // NOLINTNEXTLINE(modernize-loop-convert): callbacks append to the list.
    for (std::size_t slot = 0; slot < _tweens.size(); ++slot) StepCase(*_tweens[slot], engine::Time());

    int nextSlot = 0;
    for (const TweenCasePtr& tweenCase : _tweens)
        tweenCase->activeId = tweenCase->isKilling ? -1 : nextSlot++;
    std::erase_if(_tweens, [](const TweenCasePtr& tweenCase) { return tweenCase->isKilling; });
}

}  // namespace Sorbel

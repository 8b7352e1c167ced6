#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/tween/tween_case.h"

namespace Sorbel {

/// The cases of one update loop, in the order in which they were started.
class TweenLoop {
public:
    TweenLoop(std::string_view name, int capacity) : _name(name) { SetCapacity(capacity); }

    /// Starting more cases than this still works, with a warning.
    void SetCapacity(int capacity);
    void Add(TweenCasePtr tweenCase);
    /// Steps every case, those added on the way included, then drops the ones that have ended.
    void RunPass();

    std::int64_t FramesCount() const { return _framesCount; }
    const std::vector<TweenCasePtr>& Tweens() const { return _tweens; }

private:
    std::string_view _name;
    int _capacity = 0;
    std::int64_t _framesCount = 0;
    std::vector<TweenCasePtr> _tweens;
};

}  // namespace Sorbel

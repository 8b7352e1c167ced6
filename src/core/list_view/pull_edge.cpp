/*
 * Turns the distance beyond one end into begin, pulling and end calls on the handler, and repeats
 * none of them while nothing changes.
 */
#include "core/list_view/pull_edge.h"

#include <utility>

#include "engine/base/math.h"

namespace {

constexpr float SMALLEST_PULL = 0.1f;
constexpr float FULL_PULL = 0.99f;

}  // namespace

PullEdge::PullEdge(std::shared_ptr<IPullHandler> handler)
    : _handler(std::move(handler)), _limit(_handler ? _handler->GetPullingLimit() : 0) {}

void PullEdge::Update(float distance) {
    if (!_handler) return;
    if (distance <= SMALLEST_PULL) {
        _lastValue = 0;
        if (std::exchange(_isPulling, false)) _handler->OnEndPulling();
        return;
    }
    if (!std::exchange(_isPulling, true)) _handler->OnBeginPulling();
    const float value = engine::Clamp01(distance / _limit);
    if (std::exchange(_lastValue, value) != value) _handler->OnPulling(value);
}

// Without a handler the value stays 0, so the null pointer is not reached. With a limit of 200, a
// pull of 199 gives 0.995 and counts as full.
void PullEdge::Release() const {
    if (_lastValue > FULL_PULL) _handler->OnActionPerformed();
}

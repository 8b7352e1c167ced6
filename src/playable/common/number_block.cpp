/*
 * Keeps a block's cell and its node's position in step: the cell changes at once, and a routine
 * slides the node after it.
 */
#include "playable/common/number_block.h"

#include "core/input/collider_event_trigger.h"
#include "engine/base/format.h"
#include "engine/base/frame_time.h"
#include "engine/scene/node.h"

namespace PlayableAds {
namespace {

constexpr float FALL_SECONDS = 0.25f;

}  // namespace

void NumberBlock::SetGridPos(engine::IntVec2 cell) {
    _gridPos = cell;
    GetNode().SetId(engine::Format("cell_{0}_{1}", cell.x, cell.y));
}

bool NumberBlock::IsEqualNeighbour(const NumberBlock& other) const {
    // Cells (3, 4) and (4, 5) are (1, 1) apart and touch; (3, 4) and (5, 4) are (2, 0) apart and
    // don't.
    const engine::IntVec2 apart = glm::abs(_gridPos - other._gridPos);
    return Number == other.Number && this != &other && apart.x <= 1 && apart.y <= 1;
}

void NumberBlock::MoveDown(int offset) {
    // An earlier slide would go on writing the position toward its old target.
    _localMove.Stop();
    SetGridPos({_gridPos.x, _gridPos.y - offset});
    _localMove = StartRoutine(LocalMove(FALL_SECONDS, engine::Vec2(_gridPos) * _spacing));
}

engine::Routine NumberBlock::LocalMove(float time, engine::Vec2 target) {
    const engine::Vec2 start = GetNode().LocalPosition();
    float elapsed = 0;
    while (elapsed < time) {
        GetNode().SetLocalPosition(engine::Lerp(start, target, elapsed / time));
        elapsed += engine::Time().delta;
        co_await engine::NextFrame();
    }
    // The loop ends without drawing the full distance, so the exact target is set here. A time of
    // 0 skips the loop and lands at once.
    GetNode().SetLocalPosition(target);
}

engine::Signal<>& NumberBlock::OnPointerPress() const {
    return engine::Handle(GetNode().Get<ColliderEventTrigger>())->OnPointerPress;
}

}  // namespace PlayableAds

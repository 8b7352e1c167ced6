#pragma once

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace PlayableAds {

/// What the blocks of all three boards share: a number in a cell, counted from the bottom left.
class NumberBlock : public engine::Component {
public:
    int Number = 0;
    /// Whether a tap on it counts.
    bool IsEnable = false;

    engine::IntVec2 GridPos() const { return _gridPos; }
    /// Also gives its node the id "cell_X_Y".
    void SetGridPos(engine::IntVec2 cell);
    /// Another block with the same number, beside this one or at its corner.
    bool IsEqualNeighbour(const NumberBlock& other) const;

    virtual void SetEnable(bool enable) { IsEnable = enable; }
    /// Takes the cell `offset` rows lower at once, and slides there.
    virtual void MoveDown(int offset);
    engine::Routine LocalMove(float time, engine::Vec2 target);

    /// The press event of the trigger on its node.
    engine::Signal<>& OnPointerPress() const;

protected:
    explicit NumberBlock(float spacing) : _spacing(spacing) {}

private:
    float _spacing;
    engine::IntVec2 _gridPos{0};
    engine::RoutineHandle _localMove;
};

}  // namespace PlayableAds

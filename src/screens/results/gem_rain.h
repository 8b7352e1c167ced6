#pragma once

#include "engine/base/signal.h"
#include "engine/layout/prefab.h"

/// A shower of the level's gems over the revive and lose dialogs. The gems become children of its node.
class GemRain : public engine::Component {
public:
    /// Drops eleven gems, left and right in turn. `onSettled` runs 2 s after the last.
    void Play(engine::Action onSettled);

    void Describe(engine::Fields& fields) override;

protected:
    void OnDisable() override;

private:
    engine::Routine RecusiveGemFallDown(engine::Action onSettled);
    /// Drops one gem between two world positions.
    void SetupGemFallDown(float minPos, float maxPos);

    engine::Prefab _gemPrefab;
    /// How far a gem falls, in the node's units, and how long that takes.
    float _fallDistance = 0;
    float _fallSeconds = 1;
};

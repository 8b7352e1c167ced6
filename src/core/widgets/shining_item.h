#pragma once

#include "engine/scene/component.h"

/// Sweeps a band of light over the Image on its node again and again, until the node is switched off.
class ShiningItem : public engine::Component {
public:
    float shiningTime = 1;
    float shiningDelayTime = 1;
    float width = 0.2f;

    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override { StartRoutine(ShineIE()); }
    engine::Routine ShineIE();
    void SetShine(float bandWidth, float location);
};

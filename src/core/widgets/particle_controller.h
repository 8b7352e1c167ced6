#pragma once

#include <vector>

#include "engine/draw/particles.h"

/// Recolours the particle effects that were active on its node and below when it was created.
class ParticleController : public engine::Component {
public:
    std::vector<engine::Handle<engine::Particles>> childParticles;

    void Init();
    void SetColor(engine::Color color) const;

private:
    void OnCreate() override { Init(); }
};

/*
 * Collects the particle effects below a node once and passes a colour on to them.
 */
#include "core/widgets/particle_controller.h"

#include "engine/layout/binding.h"

REGISTER_COMPONENT(ParticleController);

void ParticleController::Init() {
    // Adds without clearing, so a second Init lists the same effects twice.
    for (auto* particles : GetNode().GetAllInChildren<engine::Particles>())
        childParticles.emplace_back(particles);
}

void ParticleController::SetColor(engine::Color color) const {
    for (const auto& particles : childParticles) {
        if (particles) particles->SetColor(color);
    }
}

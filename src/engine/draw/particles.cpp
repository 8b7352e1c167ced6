/*
 * Simulates and draws short-lived pictures scattered over a node. Play seeds the component's own
 * generator and emits the burst; OnUpdate then ages and moves the living particles before it emits
 * those due by rate, and Draw derives size and fading from each particle's age. Playing lasts
 * until emission has ended and the last particle is gone.
 */
#include "engine/draw/particles.h"

#include <limits>

#include "engine/assets/svg_file.h"
#include "engine/base/frame_time.h"
#include "engine/layout/binding.h"
#include "engine/render/brush.h"

namespace engine {
namespace {

struct EffectSeeds {
    Random random;
};

/// 1 in the middle of the life, falling to 0 over `length` at the end that `distance` counts from.
float Fade(float distance, float length) {
    // With a length of 0.3, a distance of 0.15 gives 0.5. A length of zero means no fade and also
    // avoids the division.
    return length > 0 ? Clamp01(distance / length) : 1;
}

}  // namespace

REGISTER_COMPONENT(Particles);

void Emission::Describe(Fields& fields) {
    fields("pictures", pictures)("colors", colors)("burst", burst)("rate", rate)("duration", duration)("loop",
                                                                                                       loop);
    fields("lifetime", lifetime)("size", size)("endScale", endScale)("speed", speed)("direction", direction);
    fields("spin", spin)("gravity", gravity)("drag", drag)("fadeIn", fadeIn)("fadeOut", fadeOut);
}

void Particles::Play() {
    Play(Global<EffectSeeds>().random.Range(0, std::numeric_limits<int>::max()));
}

// Restarts the clock and the emission but keeps particles that are still living. With a rate of
// zero only the burst appears.
void Particles::Play(int seed) {
    _random.Seed(seed);
    _emitting = emission.rate > 0;
    _time = 0;
    _owed = 0;
    for (int count = 0; count < emission.burst; ++count) Emit();
}

void Particles::Stop(bool clear) {
    _emitting = false;
    if (!clear || _particles.empty()) return;
    _particles.clear();
    MarkChanged();
}

void Particles::Draw(Brush& brush) const {
    // One raster per picture, at the largest size, serves all particles.
    const float fullSize = emission.size.y * std::max(1.f, emission.endScale);
    for (const Particle& particle : _particles) {
        // The emission is public and its list may change while particles live, so a stored index
        // can be out of range.
        if (particle.picture >= emission.pictures.size() || !emission.pictures[particle.picture] ||
            !emission.pictures[particle.picture].File()->IsReady())
            continue;
        const Artwork artwork = ArtworkOf(*emission.pictures[particle.picture].File());
        const Rect area =
            Rect::Around({0, 0}, artwork.size * (fullSize / std::max(artwork.size.x, artwork.size.y)));

        // Stays below 1, because OnUpdate removes a particle once its age reaches its lifetime.
        const float life = particle.age / particle.lifetime;
        // With sizes up to 30 and an end scale of 2 the raster's longer side is 60; a particle of
        // size 30 at half its life is drawn at 30 * 1.5 / 60 = 0.75 of that, or 45.
        const float scale = particle.size * Lerp(1.f, emission.endScale, life) / fullSize;
        Color tint = GetColor() * particle.color;
        tint.a *= Fade(life, emission.fadeIn) * Fade(1 - life, emission.fadeOut);
        brush.PaintPart(artwork, area, area, Affine::Place(particle.position, particle.angle, Vec2(scale)),
                        tint);
    }
}

void Particles::Describe(Fields& fields) {
    Graphic::Describe(fields);
    emission.Describe(fields);
    fields("playOnEnable", playOnEnable);
}

void Particles::OnEnable() {
    if (playOnEnable) Play();
}

void Particles::OnUpdate() {
    if (!IsPlaying()) return;
    const float delta = Time().unscaledDelta;
    // Marked before the dead are removed, so that the frame in which the last particle vanishes is
    // redrawn too.
    if (!_particles.empty()) MarkChanged();
    for (Particle& particle : _particles) {
        particle.velocity.y -= emission.gravity * delta;
        // The clamp stops a strong drag or a long frame from reversing the motion.
        particle.velocity *= Clamp01(1 - emission.drag * delta);
        particle.position += particle.velocity * delta;
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!_emitting) return;
    // Fractions carry over between frames: 25 a second at 0.02 s adds 0.5, so one particle is born
    // every second frame.
    for (_owed += emission.rate * delta; _owed >= 1; _owed -= 1) Emit();
    _time += delta;
    _emitting = emission.loop || _time < emission.duration;
}

// The order and number of random draws are part of what a seed means; moving, adding or dropping
// one changes the effects of existing seeds.
void Particles::Emit() {
    const auto draw = [this](Vec2 range) { return _random.Range(range.x, range.y); };
    const auto pick = [this](const auto& list) { return _random.Range(0, static_cast<int>(list.size())); };

    Particle particle{};
    particle.position = GetNode().LocalRect().At({_random.Value(), _random.Value()});
    // The x axis of a rotation is a unit vector in that direction, which the speed then scales.
    particle.velocity = Affine::Place({0, 0}, draw(emission.direction), Vec2(1)).xAxis;
    particle.velocity *= draw(emission.speed);
    particle.size = draw(emission.size);
    particle.spin = draw(emission.spin);
    particle.angle = particle.spin == 0 ? 0 : draw({0, 360});
    // The floor keeps the divisor in Draw from reaching zero when the range allows it.
    particle.lifetime = std::max(draw(emission.lifetime), FrameTime::STEP);
    particle.picture = static_cast<size_t>(pick(emission.pictures));
    if (!emission.colors.empty())
        particle.color = emission.colors[static_cast<size_t>(pick(emission.colors))];
    _particles.push_back(particle);
    MarkChanged();
}

}  // namespace engine

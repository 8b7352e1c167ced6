#pragma once

#include <vector>

#include "engine/assets/picture.h"
#include "engine/base/random.h"
#include "engine/draw/graphic.h"

namespace engine {

/// How particles are born and move, in the node's units. A Vec2 is a range [least, most] to draw from.
struct Emission {
    std::vector<Picture> pictures;
    /// One of them multiplies the component's colour.
    std::vector<Color> colors;
    /// How many at the start, and how many a second for `duration` seconds, or for ever with `loop`.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    Vec2 lifetime{1};
    Vec2 size{30};
    /// The size at the end of the life, as a factor.
    float endScale = 1;
    Vec2 speed{0};
    /// Degrees counter-clockwise from the right.
    Vec2 direction{0, 360};
    /// Degrees a second; spinning particles also start at any angle.
    Vec2 spin{0};
    /// Downward acceleration.
    float gravity = 0;
    /// The part of the speed lost per second.
    float drag = 0;
    /// The parts of the life spent fading in and out.
    float fadeIn = 0;
    float fadeOut = 0.3f;

    void Describe(Fields& fields);
};

/// A particle effect. Particles are born anywhere in the node's rectangle and move with the node.
class Particles : public Graphic {
public:
    Emission emission;
    bool playOnEnable = false;

    void Play();
    /// The same seed gives the same effect.
    void Play(int seed);
    /// Emits no more; with `clear` the living ones vanish too.
    void Stop(bool clear = false);
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

    void Draw(Brush& brush) const override;
    void Describe(Fields& fields) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float size, angle, spin, age, lifetime;
        size_t picture;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(true); }
    void OnUpdate() override;
    void Emit();

    std::vector<Particle> _particles;
    /// Its own, so that effects never disturb the draws that deal a board.
    Random _random;
    bool _emitting = false;
    float _time = 0;
    float _owed = 0;
};

}  // namespace engine

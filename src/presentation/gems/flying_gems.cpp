/*
 * Fans three gems out from one point, each growing, turning upright and moving to its own place,
 * then pulsing once. Setup must run before each ShowFlyingGems, as it puts the gems back at the
 * centre, tilted and at zero scale. Gems and flights are matched by index.
 */
#include "presentation/gems/flying_gems.h"

#include "engine/draw/graphic.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas_group.h"
#include "presentation/gems/gem_ui.h"

using namespace engine;

namespace {

struct Flight {
    float startDegrees;
    Vec2 destination;
};

constexpr std::array<Flight, 3> FLIGHTS{{{20, {-251, 157}}, {0, {0, 300}}, {-20, {251, 157}}}};
constexpr float FLIGHT_SECONDS = 0.5f;
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 0.3f;

// Runs as a sequence of its own, outside the fan: the fan is over after 0.5 seconds, while the
// pulse takes another 0.6.
void Pulse(Node& gem) {
    Sequence(gem)
        .Append(tween::Scale(gem, PULSE_SCALE, PULSE_SECONDS))
        .Append(tween::Scale(gem, 1, PULSE_SECONDS));
    if (auto* widget = gem.Get<GemUI>()) widget->PlayParticle();
}

}  // namespace

REGISTER_COMPONENT(FlyingGems);

void FlyingGems::Describe(Fields& fields) {
    fields("gemList", _gemList)("canvasGroup", _canvasGroup);
}

void FlyingGems::Setup() {
    for (size_t index = 0; index < _gemList.size(); ++index) {
        Node& gem = *_gemList[index];
        // Killed first, since a tween left from an earlier fan would move the gem away from the
        // values set below.
        tween::Kill(gem);
        gem.SetLocalScale(0);
        gem.SetAnchoredPosition(Vec2(0));
        gem.SetRotation(FLIGHTS[index].startDegrees);
        // Resets each picture's own alpha; that of the whole group, which FadeFlyingGems changes,
        // stays as it is.
        if (auto* picture = gem.Get<Graphic>()) picture->SetAlpha(1);
    }
}

Sequence FlyingGems::ShowFlyingGems() {
    Sequence fan(*this);
    for (size_t index = 0; index < _gemList.size(); ++index) {
        Node& gem = *_gemList[index];
        fan.Join(
               tween::Scale(gem, 1, FLIGHT_SECONDS).SetEase(Ease::OutBack).OnComplete([&gem] { Pulse(gem); }))
            .Join(tween::Rotate(gem, 0, FLIGHT_SECONDS))
            .Join(tween::AnchoredMove(gem, FLIGHTS[index].destination, FLIGHT_SECONDS));
    }
    return fan;
}

Tween FlyingGems::FadeFlyingGems(float alpha, float duration) {
    return tween::Fade(*_canvasGroup, alpha, duration);
}

/*
 * Plays the ribbon at the end of a strip. toggleRibbon first returns it to the rolled-up state,
 * then picks the colours by the turn kept in the user profile and runs one timed sequence. The
 * turn moves on only when the ribbon rolls up again.
 */
#include "progression/journey/map/journey_end_ribbon.h"

#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"

namespace tween = engine::tween;

REGISTER_COMPONENT(JourneyEndRibbon);

void JourneyEndRibbon::Describe(engine::Fields& fields) {
    fields("_ribbon", _ribbon)("_ribbonContent", _ribbonContent)("_lettering", _lettering);
    fields("_ribbonParticle", _ribbonParticle)("_ribbonSet", _ribbonSet);
}

void JourneyEndRibbon::SetupRibbon() {
    if (_ribbonSet.empty()) return;
    // A reference into the profile, so the correction below is kept there too.
    int& turn = Kavrin::UserProfileData::Ins().currentIndexRibbon;
    // The turn is only ever counted up, and wraps here: with three ribbons, turn 3 becomes 0.
    if (turn < 0 || turn >= std::ssize(_ribbonSet)) turn = 0;
    const RibbonCollection& look = _ribbonSet[turn];
    _ribbon->SetPicture(look.ribbon);
    _ribbonContent->SetPicture(look.ribbonContent);
    const engine::Color white = engine::Color::White();
    // White, the ribbon's colour and the shade halfway between them.
    _ribbonParticle->emission.colors = {white, engine::Lerp(white, look.particleColor, 0.5f),
                                        look.particleColor};
}

void JourneyEndRibbon::toggleRibbon(bool play, float delay) {
    // The old sequence must end first, or it would go on scaling and fading what is reset below.
    _animation.Kill();
    _ribbon->GetNode().SetLocalScale({0, 1});
    _lettering->SetAlpha(0);
    GetNode().SetActive(play);
    if (!play) return;
    SetupRibbon();
    AnimRibbon(delay);
}

bool JourneyEndRibbon::activeRibbon() const {
    // Stays true after the ribbon has rolled up, because the sequence leaves the node active;
    // toggleRibbon(false, ...) makes it false.
    return GetNode().IsActive();
}

void JourneyEndRibbon::AnimRibbon(float delay) {
    engine::Node& cloth = _ribbon->GetNode();
    // With a delay of 1 s the ribbon unrolls from 1 to 1.5 s, starts to roll up at 2 s and is
    // closed at 2.5 s.
    const float rollUp = delay + 1;
    _animation = engine::Sequence(*this);
    _animation.InsertCallback(delay, [this] { _ribbonParticle->Play(); })
        .Insert(delay, tween::Fade(*_lettering, 1, 0.5f))
        .Insert(delay, tween::ScaleX(cloth, 1, 0.5f).SetEase(engine::Ease::OutBack))
        .InsertCallback(rollUp, [] { ++Kavrin::UserProfileData::Ins().currentIndexRibbon; })
        .Insert(rollUp, tween::Fade(*_lettering, 0, 0.15f))
        .Insert(rollUp, tween::ScaleX(cloth, 0, 0.5f).SetEase(engine::Ease::InBack));
}

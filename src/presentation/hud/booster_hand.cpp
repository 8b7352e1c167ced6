/*
 * Places, shows and removes the hand that points at a booster button. ShowHandHint starts a 3 s
 * delay, and the profile's checkBooster together with _isRevealWanted decides at its end whether
 * the hand appears. PopAway and FadeOut keep their animation in _seq, so that HideHandHint can
 * cancel it before another one starts.
 */
#include "presentation/hud/booster_hand.h"

#include "data/records/user_profile_data.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/draw/graphic.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "presentation/board/zo_game_animation.h"
#include "presentation/hud/booster_bar.h"

using namespace engine;

namespace {

constexpr float REVEAL_SECONDS = 3;
constexpr float FADE_SECONDS = 0.5f;
// Values of the profile's checkBooster.
constexpr int NO_TIP_PENDING = 0;
constexpr int TIP_SHOWN = 2;

// Returns a reference, since ShowHandHint also resets the value.
int& TipStep() {
    return Kavrin::UserProfileData::Ins().checkBooster;
}

}  // namespace

REGISTER_COMPONENT(BoosterHand);

void BoosterHand::Describe(Fields& fields) {
    fields("boosters", _boosters)("handHint", _handHint);
}

void BoosterHand::ShowHandHint(Booster type) {
    // A hand already in view is left alone, so calling again doesn't restart the delay.
    if (_handHint->Alpha() != 0 && _handHint->GetNode().IsActiveInHierarchy()) return;
    Hide();
    // This may switch the node on, but Hide has just set the alpha to 0, so nothing is seen yet.
    ChangeHandHintPosition(type);
    _isRevealWanted = true;
    _reveal.Kill();
    _reveal = tween::Delay(*this, REVEAL_SECONDS, [this] {
        // The step is reset whatever the outcome: a 2 becomes 0 and the hand stays away this time.
        if (std::exchange(TipStep(), NO_TIP_PENDING) != NO_TIP_PENDING || !_isRevealWanted) return;
        Show();
        ZoGameAnimation::ZoHandPulse(*_handHint);
    });
}

void BoosterHand::ChangeHandHintPosition(Booster type) {
    LogInfo(Format("The hand moves to {0}", type));
    Node& hand = _handHint->GetNode();
    hand.SetPosition({_boosters->GetBoosterButton(type).GetNode().Position().x, hand.Position().y});
    if (TipStep() != TIP_SHOWN) Show();
}

void BoosterHand::PulseOver(Booster type) {
    HideHandHint();
    ChangeHandHintPosition(type);
    ZoGameAnimation::ZoHandPulse(*_handHint);
}

void BoosterHand::PopAway() {
    // A delay that is still running finds this cleared and ends without showing the hand.
    _isRevealWanted = false;
    HideHandHint();
    Node& hand = _handHint->GetNode();
    // Ends the tweens on the node first, so they don't fight over the scale with the pop from 0.7
    // to 1.2 and down to 0.
    tween::Kill(hand);
    hand.SetLocalScale(0.7f);
    _seq = Sequence(*this)
               .Append(tween::Scale(hand, 1.2f, 0.3f))
               .Append(tween::Scale(hand, 0, FADE_SECONDS))
               .OnComplete([this] { Hide(); });
}

Tween BoosterHand::FadeOut() {
    // The old animation must be cancelled while _seq still refers to it, before the fade takes its
    // place.
    HideHandHint();
    _seq = tween::Fade(*_handHint, 0, FADE_SECONDS);
    return _seq;
}

void BoosterHand::Show() {
    _handHint->GetNode().SetActive(true);
}

void BoosterHand::Hide() {
    HideHandHint();
    // Scaling runs on the node and fading on the graphic, so both have to be stopped.
    tween::Kill(_handHint->GetNode());
    tween::Kill(*_handHint);
    _handHint->SetAlpha(0);
    _handHint->GetNode().SetActive(false);
}

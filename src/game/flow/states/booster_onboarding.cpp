/*
 * Moves the profile's checkBooster between its values as Hint and Add are used, and has the hand
 * and the tip bubble follow. A Hint without a result shows the bubble and leads the hand to Add;
 * pressing Add notes whether the tip came first and takes both away. The animations end later, so
 * the value is tested again before the hand moves.
 */
#include "game/flow/states/booster_onboarding.h"

#include "core/audio/sound_manager.h"
#include "engine/tween/tween.h"
#include "game/flow/flow_shorthands.h"
#include "presentation/hud/booster_bar.h"
#include "presentation/hud/booster_hand.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/hud/text_box_hint.h"

using flow::Profile;

namespace BoosterOnboarding {
namespace {

constexpr int ADD_ROWS_TO_LEARN = 2;
constexpr float PAUSE_BEFORE_PUNCH = 0.2f;

bool AwaitsAdd() {
    return Profile().checkBooster == NO_TIP || Profile().checkBooster == TIP_SHOWN;
}

// Points at the button it is given, which can be Hint as well. TIP_SHOWN falls back to NO_TIP
// here, so an Add pressed afterwards is noted as ADD_USED.
void ShowHandAdd(InGameHUD& hud, Booster button) {
    if (hud.HasHand()) hud.Hand().PulseOver(button);
    if (Profile().checkBooster != ADD_USED_AFTER_TIP) Profile().checkBooster = NO_TIP;
}

void DrawAttentionToAdd(InGameHUD& hud) {
    if (!AwaitsAdd()) return;
    hud.Hand().Show();
    SoundManager::Instance().Play(SoundManager::SOUND_HINT_NONE, 1);
    hud.Boosters().PunchAdd().OnComplete([&hud] {
        // Add may have been pressed during the punch; the hand then stays away.
        if (AwaitsAdd()) ShowHandAdd(hud, Booster::Add);
    });
}

}  // namespace

bool IsActive() {
    return Profile().checkHandHint < ADD_ROWS_TO_LEARN;
}

void OnAddPressed(InGameHUD& hud) {
    auto& profile = Profile();
    if (profile.checkBooster == NO_TIP) profile.checkBooster = ADD_USED;
    if (profile.checkBooster == TIP_SHOWN) profile.checkBooster = ADD_USED_AFTER_TIP;
    profile.canShowTip = true;
    hud.TextBoxHint().Hide();
    hud.Boosters().SetClickable(Booster::Hint, true);
    if (hud.HasHand()) hud.Hand().PopAway();
}

void OnStillNoPair(InGameHUD& hud) {
    if (!IsActive()) return;
    Profile().canShowTip = true;
    ShowHandAdd(hud, Booster::Hint);
}

void CheckHandHint(InGameHUD& hud, bool isStageClear) {
    auto& profile = Profile();
    if (profile.canShowTip && !isStageClear) {
        hud.TextBoxHint().Show();
        profile.checkBooster = TIP_SHOWN;
        profile.canShowTip = false;
        // Hint stays off until OnAddPressed switches it on again.
        hud.Boosters().SetClickable(Booster::Hint, false);
    }
    if (!hud.HasHand()) return;
    if (AwaitsAdd()) {
        hud.Hand().FadeOut().OnComplete(
            [&hud] { engine::tween::Delay(hud, PAUSE_BEFORE_PUNCH, [&hud] { DrawAttentionToAdd(hud); }); });
    } else if (profile.checkBooster == ADD_USED_AFTER_TIP) {
        hud.Hand().Hide();
    } else if (profile.checkBooster == ADD_USED) {
        profile.checkBooster = NO_TIP;
    }
}

}  // namespace BoosterOnboarding

/*
 * Turns taps on Add and Hint into uses of a booster, and keeps the look of both buttons in line
 * with the player's stock. A tap passes the checks in OnBoosterButton, may go through an ad, and
 * ends in Use, which tells the HUD; the stock itself is read from GlobalInfo. The rest animates
 * the buttons: a bounce or punches to draw attention, and for the tutorial a reveal, a pointing
 * hand and a fade. Greying a button and taking its taps away are separate switches.
 */
#include "presentation/hud/booster_bar.h"

#include "core/log/game_log.h"
#include "core/utils/game_utils.h"
#include "data/config/game_config.h"
#include "data/defines.h"
#include "engine/base/log.h"
#include "engine/layout/binding.h"
#include "engine/locale/localization.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/flow/game_manager.h"
#include "game/flow/global_info.h"
#include "presentation/board/zo_game_animation.h"
#include "presentation/hud/in_game_guide.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/hud/play_timers.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "screens/language/panel_change_language.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"

using namespace engine;
using Sorbel::AdsManager;

namespace {

constexpr float REVEAL_DELAY = 0.8f;
constexpr float SWOLLEN = 1.25f;

void SetCounter(const Button& button, const std::string& text) {
    Handle(Handle(button.GetNode().Find("icon/number/text"))->Get<Label>())->SetText(text);
}

// Turns the two characters backslash and n into one real line break. The search resumes at the
// break just written, which can't match again, so the loop ends.
std::string WithLineBreaks(std::string text) {
    constexpr std::string_view ESCAPE = "\\n";
    for (size_t at = text.find(ESCAPE); at != std::string::npos; at = text.find(ESCAPE, at)) {
        text.replace(at, ESCAPE.size(), "\n");
    }
    return text;
}

}  // namespace

REGISTER_COMPONENT(BoosterBar);

void BoosterBar::Describe(Fields& fields) {
    fields("hud", _hud)("boosterBtns", _boosterBtns);
    fields("boosterTrans", _boosterTrans)("blowupTrans", _blowupTrans);
    fields("holderBooster", _holderBooster)("markBooster", _markBooster)("handHintAdd", _handHintAdd);
    fields("inGameGuide", _inGameGuide)("boosterGuideData", _boosterGuideData);
}

void BoosterBar::OnCreate() {
    for (const Booster type : {Booster::Add, Booster::Hint}) {
        GetBoosterButton(type).OnClick.Connect(*this, [this, type] {
            OnBoosterButton(type);
            LogInfo(EnumName(type));
        });
        // OnBoosterButton asks the same question again, because it is public and can be called
        // without a tap.
        GetBoosterButton(type).SetTakenWhen([] { return GameManager::Ins().CanUseBooster(); });
    }
}

// Moves the holder onto the mark, and does nothing if the layout lacks either of them.
void BoosterBar::SetUpBooster() {
    if (!_holderBooster || !_markBooster) return;
    const Vec2 mark = _markBooster->Position();
    _holderBooster->SetPosition(mark);
    LogInfo(Format("Boosters at ({0}, {1})", mark.x, mark.y));
}

void BoosterBar::OnBoosterButton(Booster type) {
    if (GameManager::Ins().IsRemovingLine) {
        GameLog::LogI("[Game] Can not use booster when is clearing row");
        return;
    }
    if (!GameManager::Ins().CanUseBooster()) return;
    GameLog::LogI("[Game] Use boost");

    // The tutorial skips both the stock and the ads, so its step works even with a count of 0.
    if (ZoTutorialController::IsTutorialPlaying()) {
        if (type == Booster::Add) DoFadeBtnTutorial();
        Use(type);
    } else if (type == Booster::Add) {
        // With no adds left the tap does nothing. Hint differs: at 0 it offers a video.
        if (GlobalInfo::Info().NumAdds > 0) AddAfterInterstitial();
    } else if (GlobalInfo::Info().NumHints > 0) {
        Use(type);
    } else {
        OfferHintsForVideo();
    }
}

void BoosterBar::Use(Booster type) {
    // In this order: the use reports the time since the last one.
    _hud->OnUseBooster(type);
    _hud->Timers().SetTimeAddedRowTracking(0);
}

void BoosterBar::AddAfterInterstitial() {
    double& sinceLastAd = _hud->Timers().currentTimerShowAddInter;
    // A tap within the pacing time uses the booster at once. If the pacing were 60, a timer at 60
    // would still skip the ad and 61 would ask for one.
    if (sinceLastAd <= Kavrin::Defines::Ins().TimePacingAddRow) {
        Use(Booster::Add);
        return;
    }
    // The timer restarts only if an ad can be shown; otherwise the next tap tries again. The use
    // itself waits for the callback of ShowInters.
    if (AdsManager::IsCanShowInterstitial()) sinceLastAd = 0;
    GameUtils::ShowInters(Guarded(*this, [this] { Use(Booster::Add); }), "click add row");
}

void BoosterBar::OfferHintsForVideo() {
    // Holds a handle to the bar, not a bare pointer, since the bar may be gone when the video
    // ends. The hints are granted even then; only the redraw is skipped.
    const auto reward = [bar = Handle(this)](bool earned) {
        if (!earned) return;
        // Sets the stock instead of adding to it, which loses nothing because the video is offered
        // only when no hints are left.
        GlobalInfo::Info().NumHints = Kavrin::GameConfig::GetNumHintReward();
        if (bar) bar->UpdateBoosterNumbers();
        FirebaseAnalyticsController::LogEvent("get_hint_with_reward");
    };
    AdsManager::ShowRewardBasedVideo(reward, "get hint with reward", true);
}

void BoosterBar::UpdateBoosterNumbers() {
    const UserInfo& info = GlobalInfo::Info();
    const Button& hint = GetBoosterButton(Booster::Hint);
    // Without hints the counter shows what a video would bring, such as "+3" for a reward of 3,
    // and the ad badge appears.
    const bool hasHints = info.NumHints > 0;
    SetCounter(GetBoosterButton(Booster::Add), std::to_string(info.NumAdds));
    SetCounter(hint, hasHints ? std::to_string(info.NumHints)
                              : Format("+{0}", Kavrin::GameConfig::GetNumHintReward()));
    if (Node* adBadge = hint.GetNode().Find("icon/ads")) adBadge->SetActive(!hasHints);
    UpdateBoosterStatus();
}

// Only Add goes grey when its stock runs out. Hint has to stay tappable at 0, as that tap opens
// the video offer.
void BoosterBar::UpdateBoosterStatus() {
    SetEnableBooster(Booster::Add, GlobalInfo::Info().NumAdds != 0);
}

void BoosterBar::SetEnableBooster(Booster type, bool enabled) {
    Button& button = GetBoosterButton(type);
    for (Graphic* part : button.GetNode().GetAllInChildren<Graphic>(Search::All)) part->SetGrey(!enabled);
    button.SetInteractable(enabled);
}

// Reads the switch that SetEnableBooster sets. A button whose taps were taken by SetClickable can
// still count as enabled here.
bool BoosterBar::IsBoosterEnable(Booster type) const {
    return GetBoosterButton(type).IsInteractable();
}

void BoosterBar::SetClickable(Booster type, bool clickable) {
    GetBoosterButton(type).SetEnabled(clickable);
}

void BoosterBar::SetBoosterVisible(Booster type, bool visible) {
    GetBoosterButton(type).GetNode().SetActive(visible);
}

// Swaps the player's attention between the buttons: Hint goes grey while Add bounces, and passing
// false undoes both.
void BoosterBar::SetOutOfHint(bool outOfHint) {
    SetEnableBooster(Booster::Hint, !outOfHint);
    SetHighlightBooster(Booster::Add, outOfHint);
}

void BoosterBar::SetHighlightBooster(Booster type, bool on) {
    Tween& bounce = _boosterAnimations.at(static_cast<size_t>(type));
    // A bounce that is still running is kept, so repeated calls don't stack animations.
    if (on && !bounce) bounce = ZoGameAnimation::ZoBoosterBounce(GetBoosterButton(type).GetNode());
    // Switching off only arms a stop for the end of the current step. Switching on again before
    // then replaces it with an empty action, and the bounce carries on.
    bounce.OnStepComplete(on ? Action() : [bounce] { bounce.Kill(); });
}

void BoosterBar::SetActiveAllBoosters(bool on) {
    _boosterTrans->SetActive(on);
}

void BoosterBar::SetVisibleAllBoosters(bool on) {
    SetActiveAllBoosters(on);
    if (_blowupTrans) _blowupTrans->SetActive(!on);
}

void BoosterBar::ResetAddScale() {
    Node& add = GetBoosterButton(Booster::Add).GetNode();
    // Must come before the scale is set, or a running tween would overwrite it in the next frame.
    tween::Kill(add);
    add.SetLocalScale(1);
}

Tween BoosterBar::PunchAdd() {
    // Punches start from the normal size, even if the last ones were cut short halfway.
    ResetAddScale();
    return tween::PunchScale(GetBoosterButton(Booster::Add).GetNode(), Vec2(0.15f), 0.2f, 5, 3).SetLoops(3);
}

void BoosterBar::ShowBoosterGuide(Booster type) {
    if (type != Booster::Hint || ZoTutorialController::IsTutorialPlaying()) return;
    if (!GlobalInfo::FirstUseBoosterCheck(type)) return;
    // Keeps its own copy of the guide entry and translates it on each call, so the same function
    // can rewrite the open guide after a change of language.
    const auto write = [this, guide = _boosterGuideData.Get(type)] {
        _inGameGuide->Setup(WithLineBreaks(Translate(guide.content)), guide.icon, {}, true);
    };
    write();
    // It stays open while the player visits the settings.
    PanelChangeLanguage::OnChangeLanguage().Reconnect(*this, write);
    _inGameGuide->Show();
}

void BoosterBar::HideBoosterGuide() {
    _inGameGuide->CloseBtn();
}

// The button appears at 0.8 s, swells to 1.25 by 1.3 s and settles at 1 by 1.7 s, and only then
// takes taps. It looks enabled from the start, but the scale of 0 keeps it out of sight.
void BoosterBar::RevealAdd() {
    Node& add = GetBoosterButton(Booster::Add).GetNode();
    SetClickable(Booster::Add, false);
    SetEnableBooster(Booster::Add, true);
    add.SetLocalScale(0);
    Sequence(add)
        .AppendInterval(REVEAL_DELAY)
        .AppendCallback([&add] { add.SetActive(true); })
        .Append(tween::Scale(add, SWOLLEN, 0.5f))
        .Append(tween::Scale(add, 1, 0.4f))
        .OnComplete([this] { SetClickable(Booster::Add, true); });
    // Kept in a field so that SetHighlightTutorialBooster can cancel the hand before it appears.
    _delayedAddHighlight =
        tween::Delay(*this, REVEAL_DELAY, [this] { SetHighlightTutorialBooster(Booster::Add, true); });
}

void BoosterBar::SetHighlightTutorialBooster(Booster type, bool on) {
    if (!on) {
        if (type == Booster::Add) _delayedAddHighlight.Kill();
        SetHighlightBooster(type, false);
    } else if (_handHintAdd && !_boosterAnimations.at(static_cast<size_t>(type))) {
        Node& hand = _handHintAdd->GetNode();
        hand.SetPosition({GetBoosterButton(type).GetNode().Position().x, hand.Position().y});
        hand.SetActive(true);
        ScaleHandHintTutorial(*_handHintAdd);
    }
}

void BoosterBar::ScaleHandHintTutorial(Graphic& hand) {
    ZoGameAnimation::ZoHandPulse(hand);
}

// Taps go first, so the button can't be used twice while it swells and shrinks over one second.
void BoosterBar::DoFadeBtnTutorial() {
    SetClickable(Booster::Add, false);
    Node& add = GetBoosterButton(Booster::Add).GetNode();
    Sequence(add).Append(tween::Scale(add, SWOLLEN, 0.5f)).Append(tween::Scale(add, 0, 0.5f));
    if (!_handHintAdd) return;
    // The fade runs on the graphic and the other tweens on its node, so those can go on until the
    // hand is invisible.
    tween::Fade(*_handHintAdd, 0, 0.5f).OnComplete([&hand = _handHintAdd->GetNode()] { tween::Kill(hand); });
}

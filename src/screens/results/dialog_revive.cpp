/*
 * Plays the revive offer as one timed sequence: the backdrop darkens, the title grows and fades,
 * and then the base dialog brings in the content with its buttons. Becoming active decides whether
 * the offer is free or costs a video, and both the revive button and the tracking calls read that
 * flag. Either button ends in Answer, which runs the caller's action and then hides the dialog.
 */
#include "screens/results/dialog_revive.h"

#include "core/audio/sound_manager.h"
#include "core/text/text_direction.h"
#include "data/config/game_config.h"
#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/flow/game_manager.h"
#include "screens/results/gem_rain.h"
#include "screens/results/tmp_text_animation.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"

namespace tween = engine::tween;

namespace Kavrin {

REGISTER_COMPONENT(DialogRevive);

namespace {

constexpr float PARKED_Y = -3000;
constexpr float BEFORE_BACKDROP = 0.4f;
constexpr float BACKDROP_ALPHA = 0.95f;
constexpr float BACKDROP_SECONDS = 0.75f;
constexpr float TITLE_REST = 1;
constexpr float FADE_SECONDS = 0.35f;

void TrackResult(std::string_view event, const char* value) {
    // The outcome is logged twice: as an event of its own, and as a value under the result event
    // that both outcomes share.
    FirebaseAnalyticsController::LogEvent(event);
    FirebaseAnalyticsController::LogEventParams(TrackingDefines::REVIVE_RESULT, {{"value", value}});
}

}  // namespace

void DialogRevive::Describe(engine::Fields& fields) {
    BaseDialog::Describe(fields);
    fields("_btnRevive", _btnRevive)("_btnCancel", _btnCancel)("_imgAds", _imgAds);
    fields("_textAnimation", _textAnimation)("_txtDescription", _txtDescription)("_gemRain", _gemRain);
}

void DialogRevive::Init() {
    BaseDialog::Init();
    _btnRevive->OnClick.Connect(*this, [this] { OnClick_Revive(); });
    _btnCancel->OnClick.Connect(*this, [this] { OnClick_Cancel(); });
}

void DialogRevive::OnEnable() {
    // With a limit of 2, offers made after 0 or 1 used free continues are free; from 2 on they
    // need the video.
    ReviveWithAds = UserProfileData::Ins().FreeContinueUsed >= GameConfig::GetReviveFreeContinue();
    _imgAds->SetActive(ReviveWithAds);
}

void DialogRevive::Show(bool /*animation*/) {
    StopAnimation();
    darkPanel->blocksPointer = false;
    contentFrame->SetAnchoredPosition({0, PARKED_Y});
    // Off first, so that an offer made while the last one was still leaving is priced anew.
    GetNode().SetActive(false);
    GetNode().SetAsLastSibling();
    GetNode().SetActive(true);
    ShowAnimatedText();
}

void DialogRevive::ShowAnimatedText() {
    _textAnimation->SettingUp();
    // An earlier reveal must stop before the alpha is reset, or its fade could overwrite the zero
    // and its last step would call ShowOffer as well.
    _seq.Kill();
    darkPanel->SetAlpha(0);
    _seq = engine::Sequence(*this)
               .AppendInterval(BEFORE_BACKDROP)
               .Append(tween::Fade(*darkPanel, BACKDROP_ALPHA, BACKDROP_SECONDS))
               .AppendCallback([this] {
                   if (GameManager::Ins().CurrenGameMode != GameMode::Gem) return;
                   _gemRain->Play([this] {
                       // The rain settles about 4 s after it starts, and the player may have
                       // answered by then.
                       if (IsShowed()) ShowContenFrame();
                   });
               })
               .Append(_textAnimation->CharacterScaleUpAnimation(false))
               .AppendInterval(TITLE_REST)
               .Append(_textAnimation->FadeOut())
               .AppendCallback([this] { ShowOffer(); });
}

void DialogRevive::ShowOffer() {
    SoundManager::Instance().Play(SoundManager::SOUND_DIALOG_REVIVE);
    AlignForLanguage(*_txtDescription);
    // The base version is named on purpose: this class's own Show would start the whole reveal
    // again.
    BaseDialog::Show(true);
    darkPanel->blocksPointer = true;
}

void DialogRevive::OnClick_Revive() {
    if (!IsShowed()) return;
    SoundManager::Instance().PlaySoundClick();
    if (!ReviveWithAds) {
        Answer(OnRevive);
        return;
    }
    const auto onVideoEnded = [this](bool rewarded) {
        // Without a reward nothing is answered, so the offer stays open.
        if (rewarded) Answer(OnRevive);
    };
    Sorbel::AdsManager::ShowRewardBasedVideo(engine::Guarded(*this, onVideoEnded), "revive", true);
}

void DialogRevive::OnClick_Cancel() {
    SoundManager::Instance().PlaySoundClick();
    Answer(OnCancel);
}

// An offer is answered once: a second tap while it slides away, or a late reward, does nothing.
void DialogRevive::Answer(const engine::Action& action) {
    if (!IsShowed()) return;
    // The parameter refers to a member that the callback may replace, so a copy is run. An empty
    // action is skipped, but the dialog still hides.
    if (const engine::Action answer = action) answer();
    Hide(true);
}

void DialogRevive::TrackingRevive() const {
    // Reads the flag of the current offer, so call it before the dialog is enabled again.
    TrackResult(TrackingDefines::REVIVE_SUCCESS, ReviveWithAds ? "video" : "free");
}

void DialogRevive::TrackingCancel() const {
    TrackResult(TrackingDefines::REVIVE_CANCEL, "cancel");
}

void DialogRevive::FadeIn() {
    tween::Fade(*canvasGroup, 1, FADE_SECONDS);
}

void DialogRevive::FadeOut() {
    tween::Fade(*canvasGroup, 0, FADE_SECONDS);
}

}  // namespace Kavrin

/*
 * Times the requests for a game screen's banner and audio ad. Enabling the component opens the
 * banner area, then after a short delay requests ads, shows or hides the banner and listens for a
 * loaded one; disabling it stops the listening.
 */
#include "presentation/hud/hud_ads.h"

#include "core/log/game_log.h"
#include "engine/layout/binding.h"
#include "engine/tween/tween.h"
#include "game/flow/game_manager.h"
#include "game/scene/game.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "services/ads/ads_manager.h"
#include "services/ads/audio/odeeo_ads.h"

using Sorbel::AdsManager;

namespace {

constexpr float BANNER_DELAY = 0.2f;

}  // namespace

REGISTER_COMPONENT(HudAds);

void HudAds::Describe(engine::Fields& fields) {
    fields("bannerArea", _bannerArea)("audioAdsPosition", _audioAdsPosition);
}

void HudAds::OnEnable() {
    CheckBannerAreaVisibility();
    engine::tween::Delay(*this, BANNER_DELAY, [this] {
        AdsManager::RequestAdsInGame();
        CheckShowBanner();
        AdsManager::Ins().OnBannerAdLoadedEvent.Reconnect(*this, [this] { OnShowBannerWhenLoaded(); });
    });
}

void HudAds::OnStart() {
    OdeeoAds* audioAds = OdeeoAds::Instance();
    // These exits come before the flag is set, so a tutorial game does not use up the spared first
    // one.
    if (!audioAds || ZoTutorialController::IsTutorialPlaying() || GameManager::Ins().IsWillShowTutMechanic())
        return;
    // The first game of a run is spared.
    if (std::exchange(audioAds->IsFirstTrigger, true)) ShowAudioAds();
}

void HudAds::OnDisable() {
    AdsManager::Ins().OnBannerAdLoadedEvent.Disconnect(*this);
}

void HudAds::ShowAudioAds() {
    if (Game* root = Game::GetInstance()) root->ShowAudioAds(*_audioAdsPosition);
}

void HudAds::CheckBannerAreaVisibility() {
    _bannerArea->SetActive(true);
}

void HudAds::OnShowBannerWhenLoaded() {
    // One load is handled for each time the component is enabled; OnEnable connects again.
    AdsManager::Ins().OnBannerAdLoadedEvent.Disconnect(*this);
    engine::tween::Delay(*this, BANNER_DELAY, CheckShowBanner);
}

// Looks at the screen when the delay ends, not when it was started, so a player who has left the
// game by then gets the banner hidden.
void HudAds::CheckShowBanner() {
    if (InGameHUD::IsInGame()) {
        GameLog::LogI("OnShowBannerWhenLoaded: not in portal");
        AdsManager::ShowBanner();
    } else {
        GameLog::LogI("OnShowBannerWhenLoaded: portal");
        AdsManager::HideBanner();
    }
}

/*
 * Reacts to the app being resumed, in two independent parts. Delayed connection probes report to
 * CheckBanner, which requests or destroys the banner; the two banner flags let each action through
 * once until the next resume resets them. After that, unless a skip flag or the spacing time
 * forbids it, ShowSplashAd starts a routine that puts up the loading dialog, removes it and forces
 * an interstitial.
 */
#include "services/ads/splash_ad_callback.h"

#include "core/log/game_log.h"
#include "core/time/time_utils.h"
#include "data/config/game_config.h"
#include "data/records/user_profile_data.h"
#include "engine/base/globals.h"
#include "engine/layout/binding.h"
#include "engine/tween/tween.h"
#include "screens/dialogs/dialog_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/support/internet_connection_watcher.h"

namespace {

using Sorbel::AdsManager;

constexpr int PROBES = 3;
constexpr float PROBE_SECONDS = 1.75f;
constexpr float LOADING_SECONDS = 1.75f;
constexpr float SETTLE_SECONDS = 0.25f;
constexpr double SPACING_SECONDS = 35;

// Kept as global state rather than in the component, so the static accessors work without an
// instance.
struct Arming {
    bool isEnable = false;
};

}  // namespace

REGISTER_COMPONENT(SplashAdCallback);

bool SplashAdCallback::IsEnable() {
    return engine::Global<Arming>().isEnable;
}

void SplashAdCallback::SetEnable(bool enable) {
    engine::Global<Arming>().isEnable = enable;
}

void SplashAdCallback::OnCreate() {
    GetNode().KeepAcrossScenes();
}

void SplashAdCallback::OnPause(bool isPaused) {
    GameLog::LogI(engine::Format("OnApplicationPause == {0}", isPaused));
    if (isPaused || !IsEnable()) return;

    _isCheckedRequestBanner = _isCheckedDestroyBanner = false;
    const auto onVerdict = engine::Guarded(*this, [this](bool connected) { CheckBanner(connected); });
    // The probes run 1.75, 3.5 and 5.25 seconds after the resume, which gives a connection that is
    // slow to return more than one chance.
    for (int probe = 1; probe <= PROBES; ++probe) {
        engine::tween::Delay(*this, PROBE_SECONDS * static_cast<float>(probe),
                             [onVerdict] { InternetConnectionWatcher::Instance().CheckInternet(onVerdict); });
    }

    // Each flag is used up by the resume that reads it. With both set, the first resume clears
    // only this one and the second resume clears the other, so two returns pass without an ad. The
    // probes above are already scheduled and run regardless.
    if (std::exchange(Kavrin::UserProfileData::Ins().isSkipNextIntersAds, false)) return;
    if (std::exchange(AdsManager::Ins().IsInterruptToShowAds, false)) return;
    if (Kavrin::TimeUtils::GetCurrentUnixTimestamp() < _delayTime) return;
    GameLog::LogI("SplashAdCallback - IsInterruptToShowAds == false");
    ShowSplashAd();
}

// For the verdicts yes, no, yes after one resume, the banner is requested once and destroyed once,
// and the third verdict changes nothing.
void SplashAdCallback::CheckBanner(bool connected) {
    if (connected && !std::exchange(_isCheckedRequestBanner, true)) {
        GameLog::LogI("AdsManager: Request Ads inGame");
        AdsManager::RequestBanner();
    }
    if (!connected && !std::exchange(_isCheckedDestroyBanner, true)) AdsManager::DestroyBanner();
}

void SplashAdCallback::ShowSplashAd() {
    if (_showing.IsRunning() || AdsManager::Ins().IsShowingInterAds) return;
    if (DialogManager::Instance().IsShowingDialog(DialogType::Setting)) return;
    if (!Kavrin::GameConfig::IsShowSplashAd() || !AdsManager::IsCanShowInterstitial()) return;
    // The handle is what the check at the top looks at, so a second call during the loading screen
    // starts no second routine.
    _showing = StartRoutine(ShowBehindLoadingScreenIE());
}

engine::Routine SplashAdCallback::ShowBehindLoadingScreenIE() {
    GameLog::LogI("SplashAdCallback - Show Dialog");
    FirebaseAnalyticsController::LogCrashEvent("OnApplicationPause - Force show inters");
    DialogManager::Instance().ShowDialog(DialogType::Loading);
    co_await engine::WaitUnscaledSeconds(LOADING_SECONDS);
    DialogManager::Instance().Remove(DialogType::Loading);
    co_await engine::WaitUnscaledSeconds(SETTLE_SECONDS);

    // Set before the ad is forced, so the spacing counts from this moment. At time 1000 the limit
    // becomes 1035: a resume at 1034 is refused, one at 1035 passes.
    _delayTime = Kavrin::TimeUtils::GetCurrentUnixTimestamp() + SPACING_SECONDS;
    AdsManager::ForceShowInterstitial(
        [](bool) { GameLog::LogI("SplashAdCallback - IsInterruptToShowAds set = false"); }, "splash ad");
    FirebaseAnalyticsController::LogCrashEvent("OnApplicationPause - Force show inters Success!");
}

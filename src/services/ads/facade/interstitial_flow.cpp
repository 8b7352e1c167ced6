/*
 * Carries an interstitial request from its check to its answer. Paced and forced callers wait in
 * separate slots but share Start and Finish, and Finish answers whichever slots are filled. A
 * paced request can be finished by the adapter's report or by the release timer, whichever comes
 * first.
 */
#include "services/ads/facade/interstitial_flow.h"

#include "services/ads/ads_manager.h"
#include "services/ads/facade/ad_modules.h"
#include "services/analytics/firebase_analytics_controller.h"

namespace Sorbel {
namespace {

constexpr float RELEASE_SECONDS = 2;
constexpr std::string_view SHOW_EVENT = "ADS_INTERSTITIAL_SHOW";

}  // namespace

void InterstitialFlow::ShowPaced(Callback callback, std::string_view reason) {
    _paced = std::move(callback);
    AdsManager::Ins().m_InterReason = reason;
    if (!AdsManager::IsCanShowInterstitial()) {
        Finish(false);
        return;
    }
    // Set up first, so that an adapter that fails at once cancels it.
    _release = engine::tween::Delay(*this, RELEASE_SECONDS, [this] { Finish(true); });
    Start();
}

void InterstitialFlow::ShowForced(Callback callback, std::string_view reason) {
    _forced = std::move(callback);
    AdsManager::Ins().m_InterReason = reason;
    if (!AdsManager::IsInterstitialLoaded()) {
        Finish(false);
        return;
    }
    FirebaseAnalyticsController::LogEvent("ADS_INTERSTITIAL_SHOW_FORCED");
    Start();
}

// Uses the interstitial adapter without testing it for null, so call it only after a check like
// the ones in ShowPaced and ShowForced.
void InterstitialFlow::Start() {
    AdsManager::Ins().IsInterruptToShowAds = true;
    AdsManager::Ins().IsShowingInterAds = true;
    FirebaseAnalyticsController::LogEvent(SHOW_EVENT);
    AdsManager::TrackInitiatedCheckoutFB(SHOW_EVENT);
    AdsManager::TrackAdViewN();
    _modules.Interstitial()->ShowInterstitial([this](bool isDisplayed) { Finish(isDisplayed); });
}

void InterstitialFlow::Finish(bool result) {
    AdsManager::Ins().IsShowingInterAds = false;
    QueueAnswer(_paced, result);
    QueueAnswer(_forced, result);
    if (result) {
        FirebaseAnalyticsController::LogEvent("ADS_INTERSTITIAL_COMPLETE");
    } else {
        // After a failure the timer must not fire, or it would call Finish(true) for a show that
        // never took place.
        _release.Kill();
    }
}

void InterstitialFlow::QueueAnswer(Callback& pending, bool result) {
    if (!pending) return;
    // The slot itself is captured, not its callback. If the adapter and the timer both report
    // before the queue runs, the first task takes the callback and the second finds the slot
    // empty.
    AdsManager::Ins().CallEventInMainThread([&pending, result] {
        // Taken before it runs, as it may itself ask for the next interstitial.
        if (const Callback callback = std::exchange(pending, {})) callback(result);
    });
}

}  // namespace Sorbel

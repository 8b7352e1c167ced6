/*
 * Loads the main interstitial unit, shows either it or an extra unit, and reports the outcome to
 * AdsManager. Create connects the client's signals and starts the first load; after that, a
 * failure leads to a delayed request and a close to an immediate one. Load state changes inside
 * the client's callback, while reports are queued for the façade's next drain. Main and extra
 * units share the same Report methods, so the façade sees the same steps for both.
 */
#include "services/ads/mediation/mediated_interstitial.h"

#include "core/log/game_log.h"
#include "services/ads/ads_log.h"
#include "services/ads/extra/zoz_ad_units_manager.h"
#include "services/ads/mediation/header_bidder.h"
#include "services/analytics/firebase_analytics_controller.h"

namespace Sorbel {
namespace {

using engine::Format;
using platform::AdError;
using platform::AdInfo;

// The client's codes for a load asked for while an ad is showing.
bool FailedWhileShowing(const AdError& error) {
    return error.code == 1036 || error.code == 1037;
}

// Null covers both a missing manager and one with no ad to offer, so callers need a single check.
ZozAdUnitsManager* AvailableExtraUnits() {
    ZozAdUnitsManager* extra = ZozAdUnitsManager::Instance();
    return extra && extra->IsInterstitialAvailable() ? extra : nullptr;
}

}  // namespace

void MediatedInterstitial::Create() {
    CreateUnit(platform::AdFormat::Interstitial);
    // CreateUnit has already connected a handler to this signal that stores the ad's details; this
    // one only adds the report.
    ad->loaded.Connect(*this, [this](const AdInfo&) {
        Queue([] {
            LogVerbose("[AdsManager]: InterstitialAdReadyEvent event received");
            AdsManager::Ins().OnInterstitialLoadedEvent();
        });
    });
    ad->loadFailed.Connect(*this, [this](const AdError& error) {
        // The error is copied, because the step runs after the signal's handler has returned.
        Queue([this, error] {
            LogVerbose("[AdsManager]: InterstitialAdLoadFailedEvent event received with message: {0}",
                       error.message);
            // This kind of failure gets an extra analytics event and is then retried like the
            // others.
            if (FailedWhileShowing(error))
                FirebaseAnalyticsController::LogEvent("ADS_INTERSTITIAL_LOAD_FAILED_SHOWING");
            AdsManager::Ins().OnInterstitialLoadFailedEvent();
            Retry();
        });
    });
    ad->displayed.Connect(*this, [this](const AdInfo&) {
        // The ad's details are kept while it is on screen and dropped when it closes or fails to
        // display.
        isLoading = false;
        ReportDisplayed();
    });
    ad->displayFailed.Connect(*this, [this](const AdError& error) {
        MarkSpent();
        Retry();
        ReportShowFailed(error);
    });
    ad->clicked.Connect(*this, [this](const AdInfo&) { ReportClicked(); });
    ad->closed.Connect(*this, [this](const AdInfo&) {
        // Must come before the new request. If that request starts a load at once, clearing the
        // state afterwards would wipe its loading mark and let a second load in.
        MarkSpent();
        AdsManager::RequestInterstitial(false);
        ReportClosed();
    });
    // Last, so that no answer to the first load is missed.
    Request();
}

// Takes over only what the extra units report about showing. Their events leave the main unit's
// load state and retries alone.
void MediatedInterstitial::ListenTo(ZozAdUnitsManager& extraUnits) {
    extraUnits.Int.OnAdDisplayed.Connect(*this, [this](const AdInfo&) { ReportDisplayed(); });
    extraUnits.Int.OnAdDisplayFailed.Connect(*this,
                                             [this](const AdError& error) { ReportShowFailed(error); });
    extraUnits.Int.OnAdClicked.Connect(*this, [this](const AdInfo&) { ReportClicked(); });
    extraUnits.Int.OnAdClosed.Connect(*this, [this](const AdInfo&) { ReportClosed(); });
}

void MediatedInterstitial::Request() {
    if (!ad || IsReady()) return;
    GameLog::LogI("AdsManager: loadInterstitial");
    if (isLoading) return;
    // The closure holds just the ad pointer, as the bidder may run it later and on another thread.
    _bidder.LoadInterstitial([unit = ad] { unit->Load(); });
    MarkLoading();
}

void MediatedInterstitial::Retry() {
    RetryLater("RequestInterstitial in ", [] { AdsManager::RequestInterstitial(false); });
}

bool MediatedInterstitial::IsMainLoaded() const {
    GameLog::LogI(Format("[ads] IsInterstitialLoaded - isInterReady = {0}", IsReady()));
    return IsReady();
}

bool MediatedInterstitial::IsLoaded() const {
    // Both checks are made before they are combined, so both log lines appear even when the main
    // unit is ready.
    const bool mainReady = IsMainLoaded();
    const bool extraReady = AvailableExtraUnits() != nullptr;
    GameLog::LogI(Format("[ads] IsInterstitialLoaded - isMultipleAuReady = {0}", extraReady));
    return mainReady || extraReady;
}

void MediatedInterstitial::Show() {
    // The extra unit is asked first, because it may win over a main ad that is ready and may stand
    // in for one that is not. If it declines and the main unit is not ready, the show fails at
    // once.
    if (ShowExtraIfDearer()) return;
    if (!IsReady()) {
        AdsManager::ExecuteInterstitialCallback(false);
        return;
    }
    GameLog::LogI(Format("ShowAdsInterstitial Main Ad Unit - {0} - {1}", unitId, Revenue()));
    // The result is not known yet; it follows from the displayFailed or closed signal.
    ad->Show();
}

bool MediatedInterstitial::ShowExtraIfDearer() const {
    ZozAdUnitsManager* extra = AvailableExtraUnits();
    if (!extra) return false;
    const double price = extra->GetCurrentInterPrice();
    GameLog::LogI(Format("ShowAdsInterstitial - Additional Ad Unit {0}", price));
    GameLog::LogI(Format("ShowAdsInterstitial - Main Ad Unit {0}", Revenue()));
    // With the main ad at 0.012 and the extra at 0.015, the extra one goes on. At 0.012 or less
    // this returns false, and Show carries on with the main unit.
    if (!IsOutbidBy(price)) return false;

    GameLog::LogI(Format("ShowAdsInterstitial Final - {0} - {1}", extra->GetCurrentInterAdUnitID(), price));
    extra->ShowInterstitialAds(
        [](bool result) {
            AdsManager::ExecuteInterstitialCallback(result);
            GameLog::LogI(Format("[@Jorn]: Showed inters with callback. Result = {0}", result));
        },
        "");
    // True means that the extra unit has taken the show over, not that its ad has appeared; the
    // result comes through the callback above.
    return true;
}

void MediatedInterstitial::ReportDisplayed() const {
    Queue([] {
        LogVerbose("[AdsManager]: InterstitialAdShowSucceededEvent event received");
        AdsManager::Ins().OnInterstitialDisplayedEvent();
    });
}

// Answers the show with false, then resets the interstitial delay just as a completed show does.
void MediatedInterstitial::ReportShowFailed(const AdError& error) const {
    Queue([error] {
        LogVerbose("[AdsManager]: InterstitialAdShowFailedEvent event received with message: {0}",
                   error.message);
        AdsManager::ExecuteInterstitialCallback(false);
        AdsManager::ResetInterstitialDelayTime();
    });
}

// Clicks are only logged; the façade is not told of them.
void MediatedInterstitial::ReportClicked() const {
    Queue([] { LogVerbose("[AdsManager]: InterstitialAdClickedEvent event received"); });
}

// Closing is what makes a show a success: being displayed does not answer the callback. The façade
// hears that the ad is hidden before the callback runs, and the delay is reset last.
void MediatedInterstitial::ReportClosed() const {
    Queue([] {
        LogVerbose("[AdsManager]: InterstitialAdClosedEvent event received");
        AdsManager::Ins().OnInterstitialHiddenEvent();
        AdsManager::ExecuteInterstitialCallback(true);
        AdsManager::ResetInterstitialDelayTime();
    });
}

}  // namespace Sorbel

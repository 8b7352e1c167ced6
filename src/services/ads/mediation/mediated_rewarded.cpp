/*
 * Carries a rewarded video from load to show to report, then on to the next load. Create connects
 * the main unit's events and makes the first request; a close, a failed load or a failed show
 * leads to another request through AdsManager. Show chooses between the main unit and an extra one
 * by price, and the events of both end in the same Report methods. _isReceivedReward links the
 * reward event to the close event, so Show clears it before anything is displayed.
 */
#include "services/ads/mediation/mediated_rewarded.h"

#include "core/log/game_log.h"
#include "services/ads/ads_log.h"
#include "services/ads/extra/zoz_ad_units_manager.h"
#include "services/analytics/firebase_analytics_controller.h"

namespace Sorbel {
namespace {

using engine::Format;
using platform::AdError;
using platform::AdInfo;

// Null covers two cases, no manager and a manager without a rewarded ad to show, so callers need a
// single test.
ZozAdUnitsManager* AvailableExtraUnits() {
    ZozAdUnitsManager* extra = ZozAdUnitsManager::Instance();
    return extra && extra->IsRewardedAdsAvailable() ? extra : nullptr;
}

}  // namespace

void MediatedRewarded::Create() {
    CreateUnit(platform::AdFormat::Rewarded);
    ad->loaded.Connect(*this, [](const AdInfo& info) {
        LogVerbose("[AdsManager]: RewardedVideoOnAdLoaded event received - {0}", info.adUnitId);
    });
    ad->loadFailed.Connect(*this, [this](const AdError& error) {
        LogVerbose("[AdsManager]: RewardedVideoOnAdLoadFailed event received with message: {0}",
                   error.message);
        Retry();
    });
    ad->displayed.Connect(*this, [](const AdInfo&) { ReportOpened(); });
    ad->displayFailed.Connect(*this, [this](const AdError& error) {
        // Request starts no load while IsReady() or isLoading holds, so the unit is marked spent
        // before a new load is asked for. The close handler keeps the same order.
        MarkSpent();
        Retry();
        ReportShowFailed(error);
    });
    ad->clicked.Connect(*this, [this](const AdInfo&) { ReportClicked(); });
    ad->rewarded.Connect(*this, [this](const platform::AdReward& reward) { ReportRewarded(reward); });
    ad->closed.Connect(*this, [this](const AdInfo& info) {
        MarkSpent();
        ReportClosed(info);
        AdsManager::RequestRewardBasedVideo(false);
    });
    Request();
}

// Connects display, failure, click and close only. An extra unit's reward arrives through the
// callback that ShowExtraIfDearer passes along, and MarkSpent and the reload belong to the main
// unit alone.
void MediatedRewarded::ListenTo(ZozAdUnitsManager& extraUnits) {
    extraUnits.Rv.OnAdDisplayed.Connect(*this, [](const AdInfo&) { ReportOpened(); });
    extraUnits.Rv.OnAdDisplayFailed.Connect(*this, [this](const AdError& error) { ReportShowFailed(error); });
    extraUnits.Rv.OnAdClicked.Connect(*this, [this](const AdInfo&) { ReportClicked(); });
    extraUnits.Rv.OnAdClosed.Connect(*this, [this](const AdInfo& info) { ReportClosed(info); });
}

// May be called at any time: it does nothing before the unit exists, and a ready or loading unit
// is left alone, so repeated calls don't stack up loads.
void MediatedRewarded::Request() {
    if (!ad) return;
    if (IsReady()) {
        GameLog::LogI("RequestRewardedVideo: Ad Ready");
    } else if (isLoading) {
        GameLog::LogI("RequestRewardedVideo: Is Loading");
    } else {
        GameLog::LogI("RequestRewardedVideo: LoadAd");
        // Set before Load() so that an event raised inside that call finds the loading state
        // already in place.
        MarkLoading();
        ad->Load();
    }
}

// The delayed task calls the static entry point of AdsManager and captures nothing, so it holds no
// pointer to this object.
void MediatedRewarded::Retry() {
    RetryLater("RewardedVideo in ", [] { AdsManager::RequestRewardBasedVideo(false); });
}

bool MediatedRewarded::IsMainLoaded() const {
    GameLog::LogI(Format("[ads] IsRewardedVideoLoaded -  isRvReady = {0}", IsReady()));
    return IsReady();
}

bool MediatedRewarded::IsLoaded() const {
    // Both sources are asked before the results are combined, so both log lines appear even when
    // the main unit is ready.
    const bool mainReady = IsMainLoaded();
    const bool extraReady = AvailableExtraUnits() != nullptr;
    GameLog::LogI(Format("[ads] IsRewardedVideoLoaded -  isMultipleAuReady = {0}", extraReady));
    return mainReady || extraReady;
}

void MediatedRewarded::Show() {
    // Without this, a video closed early would report the reward of the previous one.
    _isReceivedReward = false;
    if (ShowExtraIfDearer()) return;
    if (!IsReady()) {
        // No ad opens here, so no close event will follow to answer the caller; the negative
        // result is given at once.
        AdsManager::ExecuteRewardVideoCallback(false);
        return;
    }
    GameLog::LogI(Format("ShowRewardedVideo Final - {0} - {1}", unitId, Revenue()));
    ad->Show();
}

// True means that the extra unit has taken over this show and the main unit must stay untouched.
// False, for no extra ad or a price that doesn't outbid the main unit, lets Show go on.
bool MediatedRewarded::ShowExtraIfDearer() {
    ZozAdUnitsManager* extra = AvailableExtraUnits();
    if (!extra) return false;
    const double price = extra->GetCurrentRvPrice();
    GameLog::LogI(Format("ShowRewardedVideo - ZozAdUnitsManager.GetCurrentRvPrice {0}", price));
    GameLog::LogI(Format("ShowRewardedVideo - Main Ad Unit {0}", Revenue()));
    if (!IsOutbidBy(price)) return false;

    GameLog::LogI(Format("ShowRewardedVideo Final - {0} - {1}", extra->GetCurrentRvAdUnitID(), price));
    const auto onEnd = [this](bool earned) {
        _isReceivedReward = earned;
        // This callback brings only a yes or no, so the reward is passed as nullopt and the log
        // line with amount and name is left out.
        if (earned) ReportRewarded(std::nullopt);
    };
    extra->ShowRewardedAds(engine::Guarded(*this, onEnd), "");
    return true;
}

void MediatedRewarded::ReportOpened() {
    AdsManager::ExecuteUnpauseGame();
    LogVerbose("[AdsManager]: RewardedVideoAdOpenedEvent event received");
    AdsManager::Ins().OnRewardedAdDisplayedEvent();
    FirebaseAnalyticsController::TrackAdsShow(AdsType::RewardedVideo);
}

void MediatedRewarded::ReportShowFailed(const AdError& error) const {
    // The error is captured by value because the queued task may run after the event's reference
    // has ended.
    Queue([error] {
        AdsManager::ExecuteRewardFailCallBack();
        LogVerbose("[AdsManager]: RewardedVideoAdShowFailedEvent event received with message: {0}",
                   error.message);
        AdsManager::ResetInterstitialDelayTime();
    });
}

void MediatedRewarded::ReportClicked() const {
    Queue([] { LogVerbose("[AdsManager]: RewardedVideoAdClickedEvent event received"); });
}

void MediatedRewarded::ReportRewarded(const std::optional<platform::AdReward>& reward) {
    // Set at once and not inside the queued task, so a close that follows directly already finds
    // the reward recorded.
    _isReceivedReward = true;
    Queue([reward] {
        AdsManager::ExecuteRewardVideoCallback(true);
        if (reward) {
            LogVerbose("[AdsManager]: HandleRewardBasedVideoRewarded event received for {0} {1}",
                       reward->amount, reward->name);
        }
        AdsManager::Ins().OnRewardedAdReceivedRewardEvent();
    });
}

void MediatedRewarded::ReportClosed(const AdInfo& info) const {
    // The flag is read when the task runs, not when the close arrives, so a reward reported in
    // between still counts. The info is copied because the task can outlast the event.
    Queue([this, info] {
        GameLog::LogI("[AdsManager]: Rewarded video of " + info.adNetwork + " closed");
        AdsManager::ExecuteRewardVideoCallback(_isReceivedReward);
        LogVerbose("[AdsManager]: RewardedVideoAdClosedEvent event received");
        AdsManager::Ins().OnRewardedAdHiddenEvent();
        AdsManager::ResetInterstitialDelayTime();
        FirebaseAnalyticsController::TrackAdsComplete(AdsType::RewardedVideo,
                                                      AdsManager::Ins().m_RewardReason);
    });
}

}  // namespace Sorbel

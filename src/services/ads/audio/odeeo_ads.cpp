/*
 * Runs the audio ad icon from remote switch to revenue report. A finished remote config fetch,
 * good or bad, leads through Init to StartClientIE, which waits briefly for consent, stores the
 * pacing and starts the client. OnClientStarted then creates the icon, connects the client's
 * notifications and sets IsInitialized, without which ShowAd, HideAd and OnPause never reach the
 * client. ShowAd passes a chain of checks before it shows the icon, and AdOnClose feeds the last
 * of them by moving the earliest next show forward.
 */
#include "services/ads/audio/odeeo_ads.h"

#include "core/log/game_log.h"
#include "core/time/time_utils.h"
#include "data/config/remote_config.h"
#include "data/config/remote_defines.h"
#include "data/config/remote_values.h"
#include "data/records/user_profile_data.h"
#include "engine/base/frame_time.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "engine/layout/binding.h"
#include "platform/ads/audio_ads.h"
#include "platform/analytics/attribution.h"
#include "platform/settings.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/ad_revenue.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/consent/ump_manager.h"

namespace {

using engine::Format;
using platform::AudioCloseReason;

// The longest wait for the consent answer; after it StartClientIE goes on without one.
constexpr double CONSENT_WAIT_SECONDS = 5;
constexpr std::string_view NETWORK = "odeeo";

platform::AudioAds& Client() {
    return engine::Service<platform::AudioAds>();
}

void Log(std::string_view pattern, const auto&... arguments) {
    GameLog::LogI("[audioAds] " + Format(pattern, arguments...));
}

void LogNotice(std::string_view pattern, const auto&... arguments) {
    engine::LogInfo("[audioAds] " + Format(pattern, arguments...));
}

// Counts from the date that StartClientIE stamps in the profile. ShowAd reads it only after
// IsInitialized is set, so by then the stamp exists.
double DaysSinceFirstCheck() {
    return (Kavrin::TimeUtils::GetCurrentTime() - Kavrin::UserProfileData::Ins().DateCheckSoundAds)
        .TotalDays();
}

// One impression is reported twice, to the game's own ad revenue and to the attribution service.
// Both get the same payable amount, so a change to the amount or the placement has to be made in
// both calls.
void ReportRevenue(const platform::AudioImpression& data) {
    LogNotice("AdOnImpression {0} {1} {2} {3} {4} {5} {6}", data.sessionId, data.placementType,
              data.placementId, data.country, data.payableAmount, data.transactionId, data.customTag);
    AdRevenue::ReportAdditional(
        {data.placementType, NETWORK, "audio", data.country, data.placementId, data.payableAmount});
    engine::Service<platform::Attribution>().TrackAdRevenue({"publisher_sdk", data.payableAmount, "USD",
                                                             std::string(NETWORK), data.placementType,
                                                             data.placementId});
}

// The notifications that are only logged.
void LogNotices(const engine::Owner& owner, platform::AudioAds& client) {
    client.availabilityChanged.Connect(owner, [](bool available) {
        LogNotice("AdOnAvailabilityChanged callback isAvailable: {0}", available);
    });
    client.showFailed.Connect(owner, [](const std::string& reason, const std::string& description) {
        LogNotice("AdOnShowFailed with reason: {0}, and description: {1}", reason, description);
    });
    client.paused.Connect(
        owner, [](const std::string& why) { LogNotice("AdOnPause callback with reason: {0}", why); });
    client.resumed.Connect(
        owner, [](const std::string& why) { LogNotice("AdOnResume callback with reason: {0}", why); });
    client.muted.Connect(owner, [] { LogNotice("AdOnMute callback"); });
    client.rewarded.Connect(owner,
                            [](float amount) { LogNotice("AdOnReward callback with amount: {0}", amount); });
    client.rewardedPopupAppeared.Connect(owner, [] { LogNotice("AdOnRewardedPopupAppear callback"); });
    client.rewardedPopupClosed.Connect(owner, [](AudioCloseReason reason) {
        LogNotice("AdOnRewardedPopupClosed callback with reason: {0}", reason);
    });
}

}  // namespace

REGISTER_COMPONENT(OdeeoAds);

// The size bound here is used once, when OnClientStarted creates the icon; a later change does not
// reach an icon that already exists.
void OdeeoAds::Describe(engine::Fields& fields) {
    fields("_size", _size);
}

std::string OdeeoAds::GetAppKey() {
    return engine::Service<platform::Settings>().GetString("audio_ads/app_key");
}

std::string OdeeoAds::GetIconPlacementID() {
    return engine::Service<platform::Settings>().GetString("audio_ads/icon_placement");
}

void OdeeoAds::OnCreate() {
    SingletonMonoPersistent::OnCreate();
    auto& remoteConfig = Sorbel::FirebaseRemoteConfigManager::Ins();
    // Both outcomes lead to Init, so a failed fetch does not by itself keep audio ads off; the
    // enable flag of the setting decides.
    remoteConfig.OnRemoteFetchSuccess.Connect(*this, [this] { Init(); });
    remoteConfig.OnRemoteFetchFail.Connect(*this, [this] { Init(); });
}

void OdeeoAds::Init() {
    const auto& settings =
        Sorbel::RemoteConfig::GetValueWithValid<Kavrin::AudioAdsSetting>("AudioAdSettings");
    // With the flag off nothing is started: no date is stamped, IsInitialized stays false and
    // ShowAd returns at once.
    if (settings.enable) StartRoutine(StartClientIE(settings.start_day, settings.pacing));
}

engine::Routine OdeeoAds::StartClientIE(int startDay, int pacing) {
    const double deadline = engine::Time().elapsed + CONSENT_WAIT_SECONDS;
    // The wait ends as soon as one condition fails: there is no UmpManager, it no longer waits for
    // consent, or the deadline has passed. Started at 12 s, it gives up once elapsed time is
    // beyond 17 s.
    co_await engine::WaitWhile([deadline] {
        return UmpManager::I() && UmpManager::I()->WaitForConsent() && engine::Time().elapsed <= deadline;
    });

    // A reference, so the assignment below writes into the profile itself. A default date means
    // that no first check has been stamped; a date already there is kept, or the count of days
    // would begin again at each start.
    engine::DateTime& firstCheck = Kavrin::UserProfileData::Ins().DateCheckSoundAds;
    if (firstCheck == engine::DateTime()) firstCheck = Kavrin::TimeUtils::GetCurrentTime();
    _timePacingSoundAds = static_cast<float>(pacing);
    // A negative start day becomes 0, which asks for no days to pass. The pacing above is not
    // clamped, because ShowAd takes a negative value as no pacing.
    _startDayPacing = std::max(startDay, 0);

    // After an error IsInitialized stays false, so the public operations remain harmless to call.
    // The lambda holds a bare this, hence the Guarded wrapper where it is handed over.
    const auto onFinished = [this](const std::optional<platform::AdError>& error) {
        if (error) {
            Log("Error:{0} Name:{1}", error->code, error->message);
        } else {
            OnClientStarted();
        }
    };
    Client().Initialise(GetAppKey(), engine::Guarded(*this, onFinished));
}

void OdeeoAds::OnClientStarted() {
    Log("Init finished");
    IsInitialized = true;
    platform::AudioAds& client = Client();
    client.CreateIcon(GetIconPlacementID(), _size);
    client.shown.Connect(*this, [] {
        LogNotice("AdOnShow callback");
        FirebaseAnalyticsController::LogEvent("ADS_AUDIO_ICON_SHOW");
    });
    client.clicked.Connect(*this, [] {
        LogNotice("AdOnClick callback");
        FirebaseAnalyticsController::LogEvent("ADS_AUDIO_ICON_CLICK");
    });
    client.closed.Connect(*this, [this](AudioCloseReason reason) { AdOnClose(reason); });
    client.impression.Connect(*this, &ReportRevenue);
    LogNotices(*this, client);
}

// With a start day of 1, a player 0.9 days after the first check is refused and one at 1.0 days
// passes.
bool OdeeoAds::IsDayPacingValid() const {
    return DaysSinceFirstCheck() >= _startDayPacing;
}

void OdeeoAds::ShowAd(engine::Node& anchor) {
    if (!IsInitialized) return;
    // The first check that fails ends the chain and logs its reason. The time check comes last and
    // is skipped for a negative pacing. It starts from 0, so the first show of a run is not held
    // back by it.
    if (!Sorbel::AdsManager::IsPassTimeFirstDelay()) {
        Log("In First Time Delay");
    } else if (!Client().IsAdAvailable()) {
        Log("IsAdAvailable false ");
    } else if (!IsDayPacingValid()) {
        Log("Day Pacing is not valid day left:{0}", DaysSinceFirstCheck());
    } else if (_timePacingSoundAds >= 0 &&
               _lastAudioAdsTime >= Sorbel::TimeUtils::GetCurrentUnixTimestamp()) {
        Log("Audio Ads is in wait time pacing");
    } else {
        Log("Show Icon Ads");
        Client().ShowIcon(anchor);
    }
}

// Logs even before the client is ready, but reaches it only after that.
void OdeeoAds::HideAd() const {
    Log("Audio Ads hide");
    if (!IsInitialized) return;
    Log("Audio Ads remove ads");
    Client().RemoveAd();
}

void OdeeoAds::AdOnClose(AudioCloseReason reason) {
    Log("AdOnClose callback with reason: {0}", reason);
    if (reason == AudioCloseReason::Completed)
        FirebaseAnalyticsController::LogEvent("ADS_AUDIO_ICON_COMPLETE");
    // Whatever the reason for closing, the pause counts from the close and not from the show.
    // Closed at 1000 with a pacing of 120, the icon is refused up to and including 1120. The max
    // keeps an earlier result from shortening a wait already set.
    _lastAudioAdsTime =
        std::max(_lastAudioAdsTime, Sorbel::TimeUtils::GetCurrentUnixTimestamp() + _timePacingSoundAds);
}

void OdeeoAds::OnPause(bool isPaused) {
    if (!IsInitialized) return;
    Log("On App pause:{0}", isPaused);
    Client().NotifyPause(isPaused);
}

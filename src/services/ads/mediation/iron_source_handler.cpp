/*
 * Brings the mediation client up and routes ad calls to the rewarded, interstitial and banner
 * parts. Control runs from Init through the client's initialised signal to OnClientReady and
 * InitializeAds, which creates the parts that the settings assign to this module. A full-screen
 * show asked for earlier is answered with false. Impression reports move to the main thread before
 * they reach the banner, analytics and the revenue tiers. A component on the startup node passes
 * pauses on and times absences during an interstitial.
 */
#include "services/ads/mediation/iron_source_handler.h"

#include "core/log/game_log.h"
#include "core/time/time_utils.h"
#include "core/tween/tween.h"
#include "data/config/game_config.h"
#include "engine/base/globals.h"
#include "platform/remote_config_client.h"
#include "platform/settings.h"
#include "services/ads/ads_log.h"
#include "services/ads/extra/zoz_ad_units_manager.h"
#include "services/ads/tiers/ecpm_tracker.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/startup/firebase_manager.h"
#include "services/startup/initialiser.h"

namespace Sorbel {
namespace {

using platform::AdFormat;

constexpr float ANNOUNCE_SECONDS = 2;
constexpr double LONGEST_ABSENCE_SECONDS = 180;

// The type by which engine::Global finds the pause signal, so that the listener and its
// subscribers share one.
struct PauseListeners {
    engine::Signal<bool> signal;
};

platform::AdMediation& Client() {
    return engine::Service<platform::AdMediation>();
}

std::string Setting(std::string_view key) {
    return engine::Service<platform::Settings>().GetString(key);
}

// Tells the client of pauses. An interstitial that keeps the player away too long counts as not shown.
class IronSourceListner final : public engine::Component {
protected:
    void OnPause(bool isPaused) override {
        Client().NotifyPause(isPaused);
        IronSourceHandler::OnApplicationPausedCallback()(isPaused);
        // The client and the signal hear of every pause; the timing below matters only while an
        // interstitial is up.
        if (!AdsManager::Ins().IsShowingInterAds) return;

        const double now = TimeUtils::GetCurrentUnixTimestamp();
        if (isPaused) {
            _timeInterrupt = now;
            GameLog::LogI(engine::Format("[AdsManager]: _timeInterrupt = {0}", now));
            return;
        }
        GameLog::LogI(engine::Format("[AdsManager]: timeDistance = {0}", now - _timeInterrupt));
        // Paused at 1000 and resumed at 1181, the player was away 181 seconds and the show is
        // reported as failed. At 1180 the limit is met but not passed, and nothing is reported
        // here.
        if (now - _timeInterrupt > LONGEST_ABSENCE_SECONDS) AdsManager::ExecuteInterstitialCallback(false);
    }

private:
    double _timeInterrupt = 0;
};

// Holds back until Firebase is initialised, as the segment is read from the remote configuration
// client. If the game configuration has no custom segment, SetSegment is not called at all.
engine::Routine UpdateSegmentIE() {
    co_await engine::WaitUntil(&FirebaseManager::IsInitialised);
    if (Kavrin::GameConfig::GetCustomSegment().empty()) co_return;
    const std::string segment =
        engine::Service<platform::RemoteConfigClient>().GetString(ecpmTracker::CUSTOM_SEGMENT);
    GameLog::LogI("AdsManager - Update segment: " + segment);
    Client().SetSegment(segment);
}

}  // namespace

// The retry counters are passed by reference, so a reset from outside also starts the unit's own
// count over.
IronSourceHandler::IronSourceHandler()
    : AdvertisingHandler(AdvertisingModules::IronSource),
      _rewarded(Setting("mediation/rewarded_unit"), rewardedRetryAttempt),
      _interstitial(Setting("mediation/interstitial_unit"), interstitialRetryAttempt, _bidder) {}

engine::Signal<bool>& IronSourceHandler::OnApplicationPausedCallback() {
    return engine::Global<PauseListeners>().signal;
}

void IronSourceHandler::Init(std::shared_ptr<const AdsData> settings) {
    // A repeated call replaces the settings and goes no further. InitializeAds reads whichever
    // settings are held when the client reports ready.
    adsSettings = std::move(settings);
    if (std::exchange(_isInited, true)) return;
    // The slot ids must be in place before the units exist, because creating one already requests
    // an ad and may bid for it.
    _bidder.Init(adsSettings->apsContainer);
    Initialiser::StartupNode()->Add<IronSourceListner>();

    LogVerbose("[AdsManager]: Validating the mediation client");
    Client().ValidateIntegration();
    Client().SetOptions(
        {.pauseGameDuringAds = true, .trackNetworkState = true, .manualRewardedLoading = true});
    LogVerbose("[AdsManager]: Starting the mediation client");
    // Connected before Initialise, so that the signal is caught even if it is raised during that
    // call.
    Client().initialised.Connect(*this, [this] { OnClientReady(); });
    Client().Initialise(adsSettings->ironSourceContainer.androidAppKey,
                        {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner});
}

void IronSourceHandler::OnClientReady() {
    // A second ready signal must not get through, or the units would connect their handlers twice
    // and each event would be reported twice.
    if (std::exchange(isInitialized, true)) return;
    // Only the announcement waits for two seconds. The units are created right away, so their
    // first loads can be under way when it is made.
    Tween::DelayedCall(*this, ANNOUNCE_SECONDS,
                       [this] { AdsManager::Ins().OnAdsModuleInitializedEvent(ModuleType()); });
    InitializeAds();
}

void IronSourceHandler::InitializeAds() {
    if (ZozAdUnitsManager* extraUnits = ZozAdUnitsManager::Instance()) {
        _rewarded.ListenTo(*extraUnits);
        _interstitial.ListenTo(*extraUnits);
    }
    // A format that belongs to another module is not created here. The interstitial and banner
    // parts then have no ad, and their requests do nothing.
    if (adsSettings->rewardedVideoType == ModuleType()) _rewarded.Create();
    if (adsSettings->interstitialType == ModuleType()) _interstitial.Create();
    if (adsSettings->bannerType == ModuleType()) _banner.Create(adsSettings->ironSourceContainer);

    // The façade is looked up now, so the listener need not do it on whatever thread it is called.
    // The report is copied into the step, which runs after the listener has returned.
    Client().SetImpressionListener([this, &ads = AdsManager::Ins()](const platform::ImpressionData& report) {
        ads.CallEventInMainThread([this, report] { OnImpression(report); });
    });
    Initialiser::StartupNode()->Get<Initialiser>()->StartRoutine(UpdateSegmentIE());
}

void IronSourceHandler::OnImpression(const platform::ImpressionData& report) {
    LogVerbose("[AdsManager]: Impression of {0} from {1}", report.adUnit, report.adNetwork);
    LogVerbose("[AdsManager]: Impression data: {0}", report.rawData);
    // A banner impression is the cue to fetch the bid for the next refresh.
    if (report.adUnit == platform::FormatName(AdFormat::Banner)) _banner.Rebid();
    FirebaseAnalyticsController::ImpressionSuccessEvent(&report);
    if (ecpmTracker* tiers = ecpmTracker::Instance()) {
        // A report without revenue reaches the tiers as 0.
        tiers->OnImpression(report.adFormat, static_cast<float>(report.revenue.value_or(0)));
    }
}

void IronSourceHandler::SetGDPR(bool state) {
    Client().SetConsent(state);
}

// The callback is used only while the client is not ready. After that the interstitial part gives
// the result through AdsManager::ExecuteInterstitialCallback.
void IronSourceHandler::ShowInterstitial(const InterstitialCallback& callback) {
    if (isInitialized) {
        _interstitial.Show();
    } else {
        callback(false);
    }
}

void IronSourceHandler::ShowRewardedVideo(const RewardedVideoCallback& /*callback*/) {
    if (isInitialized) {
        _rewarded.Show();
    } else {
        AdsManager::ExecuteRewardVideoCallback(false);
    }
}

}  // namespace Sorbel

/*
 * The game's one entrance to ads. Static calls reach the shared Collaborators through Own, which
 * pass them to the chosen adapter or to the flow for interstitials or rewarded videos; results
 * come back through the signals and the Execute functions. Init has to run before ads can be
 * shown: it chooses the adapters, sets the pacing and connects the signals. The adapters
 * themselves start only when consent is not required or an answer is stored.
 */
#include "services/ads/ads_manager.h"

#include "core/log/game_log.h"
#include "core/widgets/floating_message.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "platform/main_thread_queue.h"
#include "platform/preferences.h"
#include "services/ads/ads_log.h"
#include "services/ads/facade/ad_modules.h"
#include "services/ads/facade/interstitial_flow.h"
#include "services/ads/facade/interstitial_pacing.h"
#include "services/ads/facade/rewarded_flow.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/social_signals.h"
#include "services/startup/initialiser.h"
#include "services/startup/modules/service_modules.h"

namespace Sorbel {
namespace {

using engine::Format;

// Empties the main-thread queue in every frame.
class AdEventExecutor final : public engine::Component {
public:
    // Keeps a reference only: the queue belongs to the manager's Collaborators and has to outlive
    // this component.
    explicit AdEventExecutor(platform::MainThreadQueue& queue) : _queue(queue) {}

protected:
    void OnUpdate() override { _queue.Drain(); }

private:
    platform::MainThreadQueue& _queue;
};

platform::Preferences& Store() {
    return engine::Service<platform::Preferences>();
}

// Adds one to a lifetime counter, and sends the event when the count is a milestone.
void Count(std::string_view key, std::string_view logLabel, std::string_view eventPrefix,
           std::initializer_list<int> milestones) {
    // Capped one below the largest int before adding, so a counter that is full stays at that
    // maximum instead of overflowing.
    const int count = std::min(Store().GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
    GameLog::LogI(Format("{0} {1}", logLabel, count));
    Store().SetInt(key, count);
    // The count must equal a milestone. For ad views, a stored 4 becomes 5 and sends ad_view_5,
    // and the next view makes 6 and sends nothing.
    if (std::ranges::count(milestones, count) > 0) {
        FirebaseAnalyticsController::LogEvent(Format("{0}{1}", eventPrefix, count));
    }
}

bool AllHold(const std::vector<AdsManager::IsAdsReadyCallback>& conditions, std::string_view format) {
    // An empty list holds, so a format without extra conditions is not held back. The check stops
    // at the first condition that fails, so a condition must not count on being called each time.
    const bool state = std::ranges::all_of(conditions, [](const auto& condition) { return condition(); });
    if (!conditions.empty()) LogVerbose("[AdsManager]: Extra condition {0} state: {1}", format, state);
    return state;
}

// A format without an adapter counts as not ready.
bool IsReady(const AdvertisingHandler* adapter) {
    return adapter && adapter->IsInitialized();
}

}  // namespace

struct AdsManager::Collaborators {
    platform::MainThreadQueue queue;
    AdModules modules;
    InterstitialPacing pacing;
    // Both flows are built on modules, so it has to stay declared above them: members are
    // constructed in the order of their declaration.
    InterstitialFlow interstitial{modules};
    RewardedFlow rewarded{modules};
    bool isModuleInitialized = false;
    // Whether the game wants a banner.
    bool isShowingBanner = false;
};

AdsManager::AdsManager() : _own(std::make_unique<Collaborators>()) {}

// Defined here because the unique pointer can only delete Collaborators where that type is
// complete.
AdsManager::~AdsManager() = default;

AdsManager& AdsManager::Ins() {
    return engine::Global<AdsManager>();
}

AdsManager::Collaborators& AdsManager::Own() {
    return *Ins()._own;
}

const AdsData* AdsManager::Settings() {
    return Own().modules.Settings();
}

void AdsManager::Init(const AdsManagerInitModule& module, bool /*loadOnStart*/) {
    // The flag is set by the first call even when the settings turn out to be missing, so a second
    // Init is refused in that case too.
    if (std::exchange(Own().isModuleInitialized, true)) {
        GameLog::LogW("[AdsManager]: Module already exists!");
        return;
    }
    // Even without settings, callers are owed their answers.
    Initialiser::StartupNode()->Add<AdEventExecutor>(Own().queue);
    if (!module.settings) {
        engine::LogError("[AdsManager]: Settings don't exist!");
        return;
    }
    // Has to precede the subscriptions, whose banner handler reads the settings through the
    // modules without a null check.
    Own().modules.Select(module.settings, module.dummyCanvasPrefab);
    Ins().InterstitialShowingDelay = module.settings->interstitialShowingDelay;
    SetInterstitialFirstDelay(module.settings->insterstitialFirstDelay);
    Ins().SubscribeToOwnEvents();
    // A stored refusal also lets the adapters start, since what counts here is that an answer
    // exists. Without one, Init ends with the adapters chosen but not started.
    if (!module.settings->isGDPREnabled || IsGDPRStateExist()) Own().modules.InitModules();
}

void AdsManager::SubscribeToOwnEvents() {
    // A rewarded video holds back the next interstitial just as an interstitial does. The pause is
    // asked for on display and again on hiding, so the time spent watching does not use it up.
    for (engine::Signal<>* event : {&OnInterstitialDisplayedEvent, &OnInterstitialHiddenEvent,
                                    &OnRewardedAdHiddenEvent, &OnRewardedAdReceivedRewardEvent}) {
        event->Connect(*this, &ResetInterstitialDelayTime);
    }
    // Clicks on both formats add to one lifetime counter, while their events keep separate names.
    const auto trackClick = [](std::string_view event) {
        FirebaseAnalyticsController::LogEvent(event);
        TrackAdClickN();
    };
    OnRewardedAdClickedEvent.Connect(*this, [trackClick] { trackClick("ADS_REWARD_CLICK"); });
    OnInterstitialClickedEvent.Connect(*this, [trackClick] { trackClick("ADS_INTERSTITIAL_CLICK"); });
    OnBannerAdLoadedEvent.Connect(*this, [this] {
        GameLog::LogI(Format("settings.IsShowBannerWhenLoad:{0}", Settings()->isShowBannerWhenLoaded));
        // A banner that has loaded is shown if the settings say so. Otherwise it is hidden, unless
        // the game has already asked for one through ShowBanner, in which case it is left alone.
        if (Settings()->isShowBannerWhenLoaded) {
            ShowBanner();
        } else if (!_own->isShowingBanner) {
            HideBanner();
        }
    });
    // The pause between interstitials is an ordinary extra condition, so IsCanShowInterstitial
    // respects it without a check of its own.
    ExtraInterstitialReadyConditions.emplace_back([this] { return _own->pacing.CheckInterstitialTime(); });
}

engine::Routine AdsManager::TryToLoadFirstAds() {
    for (int attempts = 0; attempts < INIT_ATTEMPTS_AMOUNT; ++attempts) {
        // Each wait is a second longer than the last: the checks come about 1, 3, 6 and 10 seconds
        // after the start, as far as the number of attempts allows.
        co_await engine::WaitSeconds(static_cast<float>(attempts + 1));
        const AdModules& modules = Own().modules;
        const bool rewarded = IsReady(modules.Rewarded());
        const bool interstitial = IsReady(modules.Interstitial());
        const bool banner = IsReady(modules.Banner());
        GameLog::LogI(Format("isInitialized: {0} {1} {2}", rewarded, interstitial, banner));
        // Nothing is requested until all three formats have an initialised adapter. When the
        // attempts run out, the routine ends without a request.
        if (rewarded && interstitial && banner) {
            RequestAdsInGame();
            GameLog::LogI("[AdsManager]: First ads have loaded!");
            co_return;
        }
    }
}

void AdsManager::SetInterstitialFirstDelay(float seconds) {
    Own().pacing.SetFirstDelay(seconds);
}

void AdsManager::ResetInterstitialDelayTime() {
    Own().pacing.HoldFor(Ins().InterstitialShowingDelay);
}

bool AdsManager::IsPassTimeFirstDelay() {
    return Own().pacing.IsPassTimeFirstDelay();
}

bool AdsManager::IsCanShowInterstitial() {
    // The adapter is asked about loading last, so the question is skipped while the pause or
    // another condition forbids the ad.
    return Own().modules.Interstitial() && AllHold(Ins().ExtraInterstitialReadyConditions, "interstitial") &&
           IsInterstitialLoaded();
}

bool AdsManager::IsInterstitialLoaded() {
    const AdvertisingHandler* adapter = Own().modules.Interstitial();
    return adapter && adapter->IsInterstitialLoaded();
}

void AdsManager::ShowInterstitial(InterstitialCallback callback, std::string_view reason) {
    // Paced and forced shows share one flow, so ExecuteInterstitialCallback reports the result of
    // either.
    Own().interstitial.ShowPaced(std::move(callback), reason);
}

void AdsManager::ForceShowInterstitial(InterstitialCallback callback, std::string_view reason) {
    Own().interstitial.ShowForced(std::move(callback), reason);
}

void AdsManager::RequestInterstitial(bool resetFailCount) {
    GameLog::LogI("[AdsManager]: RequestInterstitial");
    AdvertisingHandler* adapter = Own().modules.Interstitial();
    if (!adapter) return;
    GameLog::LogI("[AdsManager]: IsModuleActive(advertisingModules) True");
    // This asks for the adapter's main ad, a different check from the IsInterstitialLoaded that
    // decides on showing, although the log line below uses that name.
    const bool loaded = adapter->IsInterstitialMainLoaded();
    GameLog::LogI(Format("[AdsManager]: IsInterstitialLoaded{0}", loaded));
    if (loaded) return;
    // Cleared before the request, so that the new attempt starts from a fresh count. An ad that is
    // already loaded leaves the count alone.
    if (resetFailCount) adapter->ResetFailInterCount();
    adapter->RequestInterstitial();
}

bool AdsManager::IsRewardBasedVideoLoaded() {
    const AdvertisingHandler* adapter = Own().modules.Rewarded();
    return adapter && adapter->IsRewardedVideoLoaded();
}

void AdsManager::ShowRewardBasedVideo(RewardedVideoCallback callback, std::string_view reason,
                                      bool showErrorMessage) {
    Own().rewarded.Request(callback, std::string(reason), showErrorMessage);
}

void AdsManager::RequestRewardBasedVideo(bool resetFailCount) {
    AdvertisingHandler* adapter = Own().modules.Rewarded();
    if (!adapter || adapter->IsRewardedVideoMainLoaded()) return;
    if (resetFailCount) adapter->ResetFailAdRewardCount();
    adapter->RequestRewardedVideo();
}

void AdsManager::RequestBanner() {
    if (AdvertisingHandler* adapter = Own().modules.Banner()) adapter->RequestBanner();
}

void AdsManager::ShowBanner() {
    // Recorded before the adapter and the conditions are checked: even if the banner cannot be
    // shown now, the handler for a loaded banner knows that the game wants it and does not hide
    // it.
    Own().isShowingBanner = true;
    AdvertisingHandler* adapter = Own().modules.Banner();
    if (adapter && AllHold(Ins().ExtraBannerReadyConditions, "banner")) adapter->ShowBanner();
}

void AdsManager::HideBanner() {
    Own().isShowingBanner = false;
    if (AdvertisingHandler* adapter = Own().modules.Banner()) adapter->HideBanner();
}

void AdsManager::DestroyBanner() {
    // The game's wish for a banner is left as it was; only ShowBanner and HideBanner change it.
    if (AdvertisingHandler* adapter = Own().modules.Banner()) adapter->DestroyBanner();
}

// Interstitials and rewarded videos that are already loaded are passed over, while the banner is
// requested on every call.
void AdsManager::RequestAdsInGame() {
    RequestInterstitial(true);
    RequestRewardBasedVideo(true);
    RequestBanner();
}

void AdsManager::CallEventInMainThread(SimpleCallback callback) {
    // The action waits for the next update of AdEventExecutor, which Init adds; anything posted
    // earlier stays in the queue until then.
    _own->queue.Post(std::move(callback));
}

void AdsManager::ExecuteInterstitialCallback(bool result) {
    Own().interstitial.Finish(result);
}

void AdsManager::ExecuteRewardVideoCallback(bool result) {
    Own().rewarded.Finish(result);
}

void AdsManager::ExecuteRewardFailCallBack() {
    Own().rewarded.Abandon();
}

void AdsManager::ExecuteUnpauseGame() {
    RewardedFlow::UnpauseGame();
}

void AdsManager::TrackAdViewN() {
    Count(AD_VIEW_PREF_NAME, "adViewCount", "ad_view_", {5, 10, 15});
}

void AdsManager::TrackAdClickN() {
    Count(AD_CLICK_PREF_NAME, "adClickCount", "ad_click_", {3, 5, 10, 15, 20});
}

void AdsManager::TrackInitiatedCheckoutFB(std::string_view triggeringEvent) {
    SocialSignals::TrackInitiatedCheckout(triggeringEvent);
}

void AdsManager::SetGDPR(bool state) {
    // A refusal is stored as 0 and not removed, so IsGDPRStateExist can tell a no from a question
    // not yet answered. It is stored before the modules hear of it, so GetGDPRState already gives
    // the new answer to them.
    Store().SetInt(GDPR_PREF_NAME, state ? 1 : 0);
    Own().modules.SetGDPR(state);
}

bool AdsManager::GetGDPRState() {
    return Store().GetInt(GDPR_PREF_NAME) == 1;
}

bool AdsManager::IsGDPRStateExist() {
    return Store().HasKey(GDPR_PREF_NAME);
}

// The weakest of three checks: the settings name the kind. IsModuleActive also needs an adapter to
// exist, and IsModuleInititalized needs that adapter to be ready. Network2 can thus be enabled
// without being active, as it has no adapter.
bool AdsManager::IsModuleEnabled(AdvertisingModules kind) {
    return Settings() && Settings()->Selects(kind);
}

bool AdsManager::IsModuleActive(AdvertisingModules kind) {
    return Own().modules.Find(kind) != nullptr;
}

bool AdsManager::IsModuleInititalized(AdvertisingModules kind) {
    return IsReady(Own().modules.Find(kind));
}

void AdsManager::ShowErrorMessage() {
    FloatingMessage::ShowMessage("No internet connection!", 1);
}

}  // namespace Sorbel

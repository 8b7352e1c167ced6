#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/routine/routine.h"
#include "services/ads/advertising_handler.h"

namespace Sorbel {

class AdsManagerInitModule;

using SimpleCallback = std::function<void()>;

/// The one door through which the game reaches advertising. Each format is served by the adapter that the
/// settings name for it. The operations are static; the flags and events are on Ins().
///
/// A callback runs at most once, on the main thread and never inside the call that handed it over. One is
/// kept per kind: a new request replaces a callback that has not fired. Guard one that uses a screen.
class AdsManager : public engine::Object {
public:
    using InterstitialCallback = AdvertisingHandler::InterstitialCallback;
    using RewardedVideoCallback = AdvertisingHandler::RewardedVideoCallback;
    using IsAdsReadyCallback = std::function<bool()>;

    static constexpr int INIT_ATTEMPTS_AMOUNT = 30;
    static constexpr std::string_view GDPR_PREF_NAME = "GDPR_STATE";
    static constexpr std::string_view AD_VIEW_PREF_NAME = "AD_VIEW";
    static constexpr std::string_view AD_CLICK_PREF_NAME = "AD_CLICK";

    AdsManager();
    ~AdsManager() override;

    static AdsManager& Ins();
    static void Init(const AdsManagerInitModule& module, bool loadOnStart);
    /// Null until Init.
    static const AdsData* Settings();
    /// Requests every format once all adapters are ready. The adapters load by themselves, so start-up does
    /// not.
    static engine::Routine TryToLoadFirstAds();

    static void SetInterstitialFirstDelay(float seconds);
    /// Pushes the next interstitial to at least the spacing from now.
    static void ResetInterstitialDelayTime();
    static bool IsPassTimeFirstDelay();

    static bool IsCanShowInterstitial();
    static bool IsInterstitialLoaded();
    /// Answers true when the ad closes or has run for 2 s of game time, false when it cannot start.
    static void ShowInterstitial(InterstitialCallback callback, std::string_view reason);
    /// Ignores the pacing.
    static void ForceShowInterstitial(InterstitialCallback callback, std::string_view reason);
    static void RequestInterstitial(bool resetFailCount);

    static bool IsRewardBasedVideoLoaded();
    /// Probes the connection first. There is no callback when the probe fails, when the video fails to
    /// display, or when another request is under way.
    static void ShowRewardBasedVideo(RewardedVideoCallback callback, std::string_view reason,
                                     bool showErrorMessage = true);
    static void RequestRewardBasedVideo(bool resetFailCount);

    static void RequestBanner();
    static void ShowBanner();
    static void HideBanner();
    static void DestroyBanner();
    static void RequestAdsInGame();

    // For adapters. The first is safe from any thread that was handed the manager by the main thread.
    void CallEventInMainThread(SimpleCallback callback);
    static void ExecuteInterstitialCallback(bool result);
    static void ExecuteRewardVideoCallback(bool result);
    static void ExecuteRewardFailCallBack();
    static void ExecuteUnpauseGame();

    static void TrackAdViewN();
    static void TrackAdClickN();
    /// Tells the social network, once, of a player who got this far within the first hours.
    static void TrackInitiatedCheckoutFB(std::string_view triggeringEvent);

    static void SetGDPR(bool state);
    static bool GetGDPRState();
    static bool IsGDPRStateExist();
    static bool IsIDFADetermined() { return true; }

    static bool IsModuleEnabled(AdvertisingModules kind);
    static bool IsModuleActive(AdvertisingModules kind);
    static bool IsModuleInititalized(AdvertisingModules kind);
    static void ShowErrorMessage();

    /// The next return to the app is the game's own doing: an ad, the help desk, a link.
    bool IsInterruptToShowAds = false;
    bool IsShowingRewardAds = false;
    bool IsShowingInterAds = false;
    /// The least number of seconds between interstitials.
    float InterstitialShowingDelay = 0;
    /// The placement reasons of the last requests.
    std::string m_RewardReason, m_InterReason;

    std::function<void(const std::string&)> OnShowMessage;
    std::vector<IsAdsReadyCallback> ExtraInterstitialReadyConditions, ExtraBannerReadyConditions;

    engine::Signal<AdvertisingModules> OnAdsModuleInitializedEvent;
    engine::Signal<> OnBannerAdLoadedEvent, OnBannerAdLoadFailedEvent, OnBannerAdClickedEvent;
    engine::Signal<> OnInterstitialLoadedEvent, OnInterstitialLoadFailedEvent, OnInterstitialDisplayedEvent,
        OnInterstitialHiddenEvent, OnInterstitialClickedEvent;
    engine::Signal<> OnRewardedAdLoadedEvent, OnRewardedAdLoadFailedEvent, OnRewardedAdDisplayedEvent,
        OnRewardedAdHiddenEvent, OnRewardedAdClickedEvent, OnRewardedAdReceivedRewardEvent;

private:
    struct Collaborators;

    static Collaborators& Own();
    void SubscribeToOwnEvents();

    std::unique_ptr<Collaborators> _own;
};

}  // namespace Sorbel

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/object.h"
#include "services/ads/ads_data.h"

namespace Sorbel {

/// The adapter of one ad network. It reports through the events and the Execute operations of AdsManager.
class AdvertisingHandler : public engine::Object {
public:
    using InterstitialCallback = std::function<void(bool isDisplayed)>;
    using RewardedVideoCallback = std::function<void(bool hasReward)>;

    static constexpr int RETRY_ATTEMPT_DEFAULT_VALUE = 0;

    explicit AdvertisingHandler(AdvertisingModules moduleType) : _moduleType(moduleType) {}

    AdvertisingModules ModuleType() const { return _moduleType; }
    bool IsInitialized() const { return isInitialized; }
    void ResetFailInterCount() { interstitialRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE; }
    void ResetFailAdRewardCount() { rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE; }

    /// Starts the network's client; once it is ready, raises OnAdsModuleInitializedEvent.
    virtual void Init(std::shared_ptr<const AdsData> settings) = 0;
    virtual bool IsGDPRRequired() const = 0;
    virtual void SetGDPR(bool state) = 0;

    virtual void RequestBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    /// Starts a load, unless an ad is ready or loading.
    virtual void RequestInterstitial() = 0;
    /// The callback is called only when the adapter cannot even try.
    virtual void ShowInterstitial(const InterstitialCallback& callback) = 0;
    /// Whether any source is ready.
    virtual bool IsInterstitialLoaded() const = 0;
    virtual bool IsInterstitialMainLoaded() const { return IsInterstitialLoaded(); }

    virtual void RequestRewardedVideo() = 0;
    virtual void ShowRewardedVideo(const RewardedVideoCallback& callback) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    virtual bool IsRewardedVideoMainLoaded() const { return IsRewardedVideoLoaded(); }

    /// For diagnostics.
    virtual std::string GetBannerID() const { return ""; }
    virtual std::string GetInterstitialID() const { return ""; }
    virtual std::string GetRewardedVideoID() const { return ""; }

protected:
    std::shared_ptr<const AdsData> adsSettings;
    int interstitialRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    int rewardedRetryAttempt = RETRY_ATTEMPT_DEFAULT_VALUE;
    bool isInitialized = false;

private:
    AdvertisingModules _moduleType;
};

}  // namespace Sorbel

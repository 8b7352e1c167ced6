#pragma once

#include "services/ads/advertising_handler.h"
#include "services/ads/mediation/header_bidder.h"
#include "services/ads/mediation/mediated_banner.h"
#include "services/ads/mediation/mediated_interstitial.h"
#include "services/ads/mediation/mediated_rewarded.h"

namespace Sorbel {

/// The production adapter. It starts the mediation client, hands each format to its own part, and passes
/// impression reports on to analytics and the revenue tiers. The units exist only once the client is ready.
class IronSourceHandler final : public AdvertisingHandler {
public:
    IronSourceHandler();

    /// Raised on every pause and resume.
    static engine::Signal<bool>& OnApplicationPausedCallback();

    void Init(std::shared_ptr<const AdsData> settings) override;
    bool IsGDPRRequired() const override { return true; }
    void SetGDPR(bool state) override;

    void RequestBanner() override { _banner.Request(); }
    void ShowBanner() override { _banner.Show(); }
    void HideBanner() override { _banner.Hide(); }
    void DestroyBanner() override { _banner.Destroy(); }

    void RequestInterstitial() override { _interstitial.Request(); }
    void ShowInterstitial(const InterstitialCallback& callback) override;
    bool IsInterstitialLoaded() const override { return _interstitial.IsLoaded(); }
    bool IsInterstitialMainLoaded() const override { return _interstitial.IsMainLoaded(); }

    void RequestRewardedVideo() override { _rewarded.Request(); }
    void ShowRewardedVideo(const RewardedVideoCallback& callback) override;
    bool IsRewardedVideoLoaded() const override { return _rewarded.IsLoaded(); }
    bool IsRewardedVideoMainLoaded() const override { return _rewarded.IsMainLoaded(); }

private:
    void OnClientReady();
    void InitializeAds();
    void OnImpression(const platform::ImpressionData& report);

    HeaderBidder _bidder;
    MediatedRewarded _rewarded;
    MediatedInterstitial _interstitial;
    MediatedBanner _banner{_bidder};
    bool _isInited = false;
};

}  // namespace Sorbel

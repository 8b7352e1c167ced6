/*
 * Declares an ad adapter whose formats are ready without any loading from outside. An interstitial
 * counts as loaded after its first request, a rewarded video from the start, and the banner needs
 * no request at all.
 */
#pragma once

#include "services/ads/advertising_handler.h"

namespace engine {
class Prefab;
}

namespace Sorbel {

class DummyController;

/// The test adapter: it needs no network and fakes every format on a panel of its own.
class DummyHandler final : public AdvertisingHandler {
public:
    DummyHandler(const engine::Prefab& canvas, const AdsData& settings);

    void Init(std::shared_ptr<const AdsData> settings) override;
    bool IsGDPRRequired() const override { return false; }
    // The consent state has no effect, in line with IsGDPRRequired answering false.
    void SetGDPR(bool /*state*/) override {}

    void RequestBanner() override {}
    void ShowBanner() override;
    void HideBanner() override;
    // Only hides the banner, so ShowBanner can bring it back without a new request.
    void DestroyBanner() override { HideBanner(); }

    void RequestInterstitial() override;
    void ShowInterstitial(const InterstitialCallback& callback) override;
    bool IsInterstitialLoaded() const override { return _isInterstitialLoaded; }

    void RequestRewardedVideo() override;
    void ShowRewardedVideo(const RewardedVideoCallback& callback) override;
    bool IsRewardedVideoLoaded() const override { return true; }

    std::string GetBannerID() const override { return "dummyBanner"; }
    std::string GetInterstitialID() const override { return "dummyInterstitial"; }
    std::string GetRewardedVideoID() const override { return "dummyRewardedVideo"; }

private:
    // Null when the canvas gave no panels.
    engine::Handle<DummyController> _controller;
    bool _isInterstitialLoaded = false;
};

}  // namespace Sorbel

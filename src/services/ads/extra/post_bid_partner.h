#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/ads/ads_type.h"

/// A source that can be asked for an ad at a price, beside the mediation adapter's own units. As it stands it
/// has nothing to offer. Prices are in US dollars.
class PostBidPartner {
public:
    using ShowCallback = std::function<void(bool)>;
    using BidCallback = std::function<void(PostBidPartner&)>;

    virtual ~PostBidPartner() = default;

    static std::string_view GetFormatTrackingName(AdsType type);
    static std::string_view GetFormatPaidAdsName(AdsType type);

    virtual double GetCurrentInterPrice() const { return currentInterPrice; }
    virtual double GetCurrentRvPrice() const { return currentRvPrice; }
    virtual double GetCurrentBanPrice() const { return currentBanPrice; }
    virtual std::string GetTrackingName() const { return ""; }
    virtual bool CheckCanUsePostBid() const { return false; }

    virtual void ClearRequestRewardedAds() {}
    virtual void RequestRewardedAds(double /*bidValue*/, bool /*modifyBid*/, std::string_view /*partner*/) {}
    virtual bool IsRewardedAdsAvailable() const { return false; }
    virtual bool ShowRewardedAds(const ShowCallback& /*callback*/, std::string_view /*reason*/) {
        return false;
    }

    virtual void ClearRequestInterstitialAds() {}
    virtual void RequestInterstitialAds(double /*bidValue*/, bool /*modifyBid*/,
                                        std::string_view /*partner*/) {}
    virtual bool IsInterstitialAvailable() const { return false; }
    virtual bool ShowInterstitialAds(const ShowCallback& /*callback*/, std::string_view /*reason*/) {
        return false;
    }

    virtual void RequestBannerAds(const BidCallback& /*callback*/, double /*bidValue*/, bool /*modifyBid*/,
                                  std::string_view /*partner*/) {}
    virtual bool ShowBannerAds() { return false; }
    virtual bool HideBannerAds() { return false; }

    // The life of a bid. These go straight to the analytics service, past the start-up queue.
    void TrackSend(AdsType type, double bidValue, std::string_view bidFromPartner) const;
    void TrackResponse(AdsType type, bool success, double bidValue, double bidResponse,
                       std::string_view bidFromPartner, std::string_view reason = {}) const;
    void TrackShown(AdsType type, double bidValue, double winBidValue, std::string_view bidFromPartner) const;

    BidCallback bidInterReturnedCallback, bidRvReturnedCallback, bidBanReturnedCallback;

protected:
    double currentInterPrice = 0;
    double currentRvPrice = 0;
    double currentBanPrice = 0;
};

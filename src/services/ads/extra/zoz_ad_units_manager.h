#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/singletons/component_singletons.h"
#include "services/ads/extra/post_bid_partner.h"
#include "services/ads/extra/zoz_ad_unit.h"

/// Keeps a few extra units of each full-screen format loaded, as the remote document "MultipleAdUnits" asks,
/// and offers the mediation adapter the ready one that pays most.
class ZozAdUnitsManager : public SingletonMonoPersistent<ZozAdUnitsManager>, public PostBidPartner {
public:
    static constexpr std::string_view MULTIPLE_AD_UNITS = "MultipleAdUnits";

    double GetCurrentInterPrice() const override { return _inter.Price(); }
    double GetCurrentRvPrice() const override { return _rv.Price(); }
    bool IsInterstitialAvailable() const override { return _inter.IsAvailable(); }
    bool IsRewardedAdsAvailable() const override { return _rv.IsAvailable(); }
    /// Without a chosen unit these call back with false and answer false.
    bool ShowInterstitialAds(const ShowCallback& callback, std::string_view reason) override;
    bool ShowRewardedAds(const ShowCallback& callback, std::string_view reason) override;
    std::string GetCurrentInterAdUnitID() const { return _inter.UnitId(); }
    std::string GetCurrentRvAdUnitID() const { return _rv.UnitId(); }

    void InitializeAds() const;
    using PostBidPartner::RequestInterstitialAds;
    using PostBidPartner::RequestRewardedAds;
    void RequestInterstitialAds() const { _inter.Request(); }
    void RequestRewardedAds() const { _rv.Request(); }
    ZozAdUnit* UpdateBestInterstitialAd() { return _inter.UpdateBestAd(); }
    ZozAdUnit* UpdateBestRewardedAd() { return _rv.UpdateBestAd(); }
    void LogConfig();

    /// What the interstitial and the rewarded units report.
    ZozAdEvents Int, Rv;

protected:
    void OnCreate() override;

private:
    /// The units of one format, in the order of their ids.
    struct Units {
        std::string_view label;
        std::vector<std::unique_ptr<ZozAdUnit>> all{};
        ZozAdUnit* best = nullptr;

        ZozAdUnit* UpdateBestAd();
        void Request() const;
        bool IsAvailable() const { return best && best->IsAdReady(); }
        double Price() const;
        std::string UnitId() const;
    };

    void FetchData();
    template <class Unit>
    void CreateUnits(Units& units, const ZozAdEvents& events, const nlohmann::json& settings,
                     const std::string& prefix);

    Units _inter{"interstitial"};
    Units _rv{"rewarded"};
    /// Megabytes.
    double _minRam = 0;
    bool _configLogged = false;
};

#pragma once

#include <map>

#include "platform/local/ads/local_banner_ad.h"
#include "platform/local/ads/local_full_screen_ad.h"

namespace platform {

/// Mediation without a network: it serves what AdSupply offers.
class LocalAdMediation final : public AdMediation {
public:
    void ValidateIntegration() override;
    void SetOptions(const MediationOptions& options) override;
    void SetEventsOnMainThread(bool onMainThread) override;
    void Initialise(std::string_view appKey, const std::vector<AdFormat>& formats) override;

    FullScreenAd& Unit(AdFormat format, std::string_view unitId) override;
    BannerAd& Banner() override { return _banner; }

    void SetBid(AdFormat format, std::string_view slotId, std::string_view response) override;
    void SetImpressionListener(std::function<void(const ImpressionData&)> listener) override;

    void SetSegment(std::string_view name) override;
    void SetConsent(bool given) override;
    /// Its timers run on game time, which stops by itself.
    void NotifyPause(bool /*paused*/) override {}

private:
    AdExchange _exchange;
    LocalBannerAd _banner{_exchange};
    std::map<std::pair<AdFormat, std::string>, LocalFullScreenAd> _units;
};

}  // namespace platform

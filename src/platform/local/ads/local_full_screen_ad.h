#pragma once

#include "platform/local/ads/ad_exchange.h"

namespace platform {

/// An interstitial or rewarded unit whose ad is a plain card. It reports the display, then the impression,
/// then the reward if it was earned and, once the game has been resumed, the close.
class LocalFullScreenAd final : public FullScreenAd, public engine::Object {
public:
    LocalFullScreenAd(AdExchange& exchange, AdFormat format, std::string unitId)
        : _exchange(exchange), _format(format), _unitId(std::move(unitId)) {}

    void Load() override;
    bool IsReady() const override { return _ad.has_value(); }
    void Show() override;

private:
    void Display(const std::optional<AdInfo>& ad);
    void OnCardClosed(const AdInfo& ad);
    void GrantReward();
    void Trace(std::string_view what) const { AdExchange::Trace(what, _format, _unitId); }

    AdExchange& _exchange;
    const AdFormat _format;
    const std::string _unitId;
    std::optional<AdInfo> _ad;
    bool _earned = false;
};

}  // namespace platform

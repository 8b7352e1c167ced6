#pragma once

#include "engine/scene/node.h"
#include "platform/local/ads/ad_exchange.h"

namespace platform {

/// A plain strip above the game. It counts an impression when it appears and at every refresh, and a tap
/// opens its advertiser's page.
class LocalBannerAd final : public BannerAd, public engine::Object {
public:
    explicit LocalBannerAd(AdExchange& exchange) : _exchange(exchange) {}

    void Load(BannerSize size, BannerEdge edge) override;
    void Display() override;
    void Hide() override;
    void Destroy() override;

private:
    /// Puts the strip up or takes it down, as the state asks.
    void Refresh();
    /// As a real banner does: it opens its advertiser's page, and the player leaves the game for it.
    void OnClicked();
    engine::Routine CountImpressionsIE();

    AdExchange& _exchange;
    std::optional<AdInfo> _ad;
    BannerSize _size = BannerSize::Standard;
    BannerEdge _edge = BannerEdge::Bottom;
    bool _hidden = false;
    engine::Handle<engine::Node> _strip;
};

}  // namespace platform

#pragma once

#include "platform/ads/ad_mediation.h"
#include "services/ads/ads_data.h"

namespace Sorbel {

class HeaderBidder;

/// The banner through the mediation client. It stays hidden until it is asked for after it has loaded.
class MediatedBanner : public engine::Object {
public:
    explicit MediatedBanner(HeaderBidder& bidder) : _bidder(bidder) {}

    /// Until then every operation does nothing.
    void Create(const IronSourceContainer& settings);

    void Request();
    void Show();
    void Hide();
    void Destroy();
    /// Lets a fresh bid compete in the next refresh.
    void Rebid();

private:
    void Load();
    void OnLoadFailed(const platform::AdError& error);

    HeaderBidder& _bidder;
    platform::BannerAd* _ad = nullptr;
    platform::BannerSize _size = platform::BannerSize::Standard;
    platform::BannerEdge _edge = platform::BannerEdge::Bottom;
    /// A load has started or completed.
    bool _isBannerLoaded = false;
    bool _isShowingBanner = false;
    int _numLoadFailedBanner = 0;
};

}  // namespace Sorbel

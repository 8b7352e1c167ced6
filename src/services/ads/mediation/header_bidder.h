#pragma once

#include <map>
#include <memory>

#include "engine/base/signal.h"
#include "platform/ads/ad_mediation.h"
#include "platform/ads/header_bidding.h"
#include "services/ads/ads_data.h"

namespace Sorbel {

/// Puts a header bid in front of a mediation load, while the remote configuration asks for it. The load
/// follows whether or not there is a bid, and may then run on another thread.
class HeaderBidder {
public:
    void Init(const ApsContainer& ids);

    void LoadInterstitial(const engine::Action& load);
    void LoadBanner(const engine::Action& load);
    /// Banners are not bid on tablets.
    static bool BidsOnBanners();

private:
    void Bid(platform::AdFormat format, const platform::BidSlot& slot, const engine::Action& load);

    ApsContainer _ids;
    /// One outstanding request per kind.
    std::map<platform::BidSlot::Kind, std::unique_ptr<platform::BidRequest>> _requests;
};

}  // namespace Sorbel

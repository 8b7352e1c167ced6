#pragma once

#include "platform/ads/header_bidding.h"

namespace platform {

/// Answers every bid in the next frame: with a bid while test ads are on offer, otherwise with a failure.
class LocalHeaderBidding final : public HeaderBidding {
public:
    void Initialise(const BiddingConfig& /*config*/) override { _initialised = true; }
    bool IsLocationEnabled() const override { return false; }
    std::unique_ptr<BidRequest> RequestBid(const BidSlot& slot,
                                           std::function<void(const BidAnswer&)> answer) override;

private:
    bool _initialised = false;
};

}  // namespace platform

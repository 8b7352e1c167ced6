#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct BiddingConfig {
    std::string appId;
    bool useGeolocation = false;
    bool customRichMediaPolicy = false;
    std::vector<std::string> richMediaVersions;
    std::string mediationNetwork;
};

struct BidSlot {
    enum class Kind { Banner, Video, Interstitial };

    Kind kind = Kind::Interstitial;
    std::string slotId;
    int width = 0;
    int height = 0;
};

struct BidAnswer {
    bool success = false;
    std::string text;  // the bid response, or the error
};

/// An outstanding bid. Destroying it disposes of the request, which is then never answered.
class BidRequest {
public:
    virtual ~BidRequest() = default;
};

/// The header-bidding client, asked for a bid before a mediation load.
class HeaderBidding {
public:
    virtual ~HeaderBidding() = default;

    virtual void Initialise(const BiddingConfig& config) = 0;
    virtual bool IsLocationEnabled() const = 0;
    /// Every request that is kept is answered once, possibly on another thread.
    [[nodiscard]] virtual std::unique_ptr<BidRequest> RequestBid(
        const BidSlot& slot, std::function<void(const BidAnswer&)> answer) = 0;
};

}  // namespace platform

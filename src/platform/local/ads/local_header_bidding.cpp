/*
 * Answers bid requests from AdSupply in place of a network. RequestBid traces the slot, schedules
 * the answer on a new request object and returns that object to the caller.
 */
#include "platform/local/ads/local_header_bidding.h"

#include "engine/base/enum_names.h"
#include "engine/base/globals.h"
#include "engine/base/trace.h"
#include "platform/local/ads/ad_supply.h"
#include "platform/local/answer_later.h"

namespace platform {
namespace {

struct LocalBidRequest final : BidRequest, engine::Object {};

}  // namespace

std::unique_ptr<BidRequest> LocalHeaderBidding::RequestBid(const BidSlot& slot,
                                                           std::function<void(const BidAnswer&)> answer) {
    engine::AddTrace("ad", "bid",
                     {{"kind", std::string(engine::EnumName(slot.kind))},
                      {"slot", slot.slotId},
                      {"width", int64_t{slot.width}},
                      {"height", int64_t{slot.height}}});
    auto request = std::make_unique<LocalBidRequest>();
    // Whether bidding was initialised is copied at the time of the request, while the mode and
    // bidsFail are read when the answer is given. Initialising in between does not help a request
    // already made.
    AnswerLater(*request, [slot, answer, initialised = _initialised] {
        const AdSupply& supply = engine::Global<AdSupply>();
        const bool bids = initialised && supply.mode == AdSupply::Mode::All && !supply.bidsFail;
        supply.Deliver([&] { answer({bids, bids ? "bid for " + slot.slotId : "No bid"}); });
    });
    return request;
}

}  // namespace platform

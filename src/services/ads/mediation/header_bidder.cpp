/*
 * Runs a caller's mediation load, with a bid request in front of it when the configuration turns
 * bidding on. LoadInterstitial and LoadBanner pick the slot, Bid sends the request, and the answer
 * hands any bid to the mediation client and then starts the load. With bidding off, the load runs
 * at once on the calling thread. Init has to come first, since it stores the slot ids.
 */
#include "services/ads/mediation/header_bidder.h"

#include "core/log/game_log.h"
#include "core/screen/screen_utils.h"
#include "data/config/game_config.h"
#include "engine/base/globals.h"
#include "services/ads/ads_manager.h"

namespace Sorbel {

using Kavrin::GameConfig;
using platform::AdFormat;
using platform::BidSlot;

void HeaderBidder::Init(const ApsContainer& ids) {
    _ids = ids;
    auto& client = engine::Service<platform::HeaderBidding>();
    client.Initialise({.appId = ids.AppId(),
                       .useGeolocation = true,
                       .customRichMediaPolicy = true,
                       .richMediaVersions = {"1.0", "2.0", "3.0"},
                       .mediationNetwork = "ironSource"});
    GameLog::LogI(engine::Format("Header bidding location enabled: {0}", client.IsLocationEnabled()));
    GameLog::LogI("Header bidding app id: " + ids.AppId());
    GameLog::LogI("Header bidding banner slot: " + ids.BannerSlotId());
    GameLog::LogI("Header bidding interstitial slot: " + ids.InterstitialSlotId());
    GameLog::LogI("Header bidding interstitial video slot: " + ids.InterstitialVideoSlotId());
    GameLog::LogI("Header bidding rewarded slot: " + ids.RewardedVideoSlotId());
}

void HeaderBidder::LoadInterstitial(const engine::Action& load) {
    if (!GameConfig::GetUseAPS()) {
        load();
    } else if (GameConfig::GetUseApsVideo()) {
        Bid(AdFormat::Interstitial, {BidSlot::Kind::Video, _ids.InterstitialVideoSlotId(), 320, 480}, load);
    } else {
        Bid(AdFormat::Interstitial, {BidSlot::Kind::Interstitial, _ids.InterstitialSlotId()}, load);
    }
}

void HeaderBidder::LoadBanner(const engine::Action& load) {
    if (BidsOnBanners()) {
        Bid(AdFormat::Banner, {BidSlot::Kind::Banner, _ids.BannerSlotId(), 320, 50}, load);
    } else {
        load();
    }
}

bool HeaderBidder::BidsOnBanners() {
    return GameConfig::GetUseAPS() && !ScreenUtils::IsTabletRatio();
}

void HeaderBidder::Bid(AdFormat format, const BidSlot& slot, const engine::Action& load) {
    const std::string name(platform::FormatName(format));
    GameLog::LogI("Header bid requested: " + name);

    // All that the answer needs is looked up here, on the main thread.
    auto& mediation = engine::Service<platform::AdMediation>();
    // Format, slot, load and name are copied, because the answer may come after this method has
    // returned and its reference parameters are gone.
    auto onAnswer = [=, &mediation, &ads = AdsManager::Ins()](const platform::BidAnswer& answer) {
        // The bid must be set before the load starts, or that load would go without it. On failure
        // the text is an error message, so it is only logged.
        if (answer.success) mediation.SetBid(format, slot.slotId, answer.text);
        load();
        const std::string line =
            answer.success ? "onSuccess " + name : "onFailedWithError " + name + ":" + answer.text;
        ads.CallEventInMainThread([line] { GameLog::LogI(line); });
    };
    // Destroys the previous request of this kind before the new one is made; assignment alone
    // would keep it alive until RequestBid had returned.
    _requests.erase(slot.kind);
    _requests[slot.kind] = engine::Service<platform::HeaderBidding>().RequestBid(slot, onAnswer);
}

}  // namespace Sorbel

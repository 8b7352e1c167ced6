/*
 * Gives a bid partner its shared names and its analytics events. The three Track methods cover a
 * bid being sent, answered and shown; each puts the format's short name and the partner's own
 * tracking name into a parameter list and passes it to Send, which reports it and logs a copy.
 */
#include "services/ads/extra/post_bid_partner.h"

#include "engine/base/format.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
#include "platform/analytics/analytics.h"

namespace {

// The event goes out first, then the same data is logged on one line, such as "postbid_send
// format=int" followed by the other pairs. A value can be of several types, so std::visit picks
// the one it holds.
void Send(std::string_view name, const platform::EventParameters& parameters) {
    engine::Service<platform::Analytics>().LogEvent(name, parameters);
    std::string line(name);
    for (const platform::EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { line += engine::Format(" {0}={1}", parameter.name, value); },
                   parameter.value);
    }
    engine::LogInfo(line);
}

}  // namespace

// Anything but the two full-screen formats becomes "ban", NUM included, whereas
// GetFormatPaidAdsName answers "unknown" for NUM.
std::string_view PostBidPartner::GetFormatTrackingName(AdsType type) {
    switch (type) {
        case AdsType::Interstitial: return "int";
        case AdsType::RewardedVideo: return "rv";
        default: return "ban";
    }
}

std::string_view PostBidPartner::GetFormatPaidAdsName(AdsType type) {
    switch (type) {
        case AdsType::Banner: return "banner";
        case AdsType::Interstitial: return "interstitial";
        case AdsType::RewardedVideo: return "rewarded_video";
        default: return "unknown";
    }
}

void PostBidPartner::TrackSend(AdsType type, double bidValue, std::string_view bidFromPartner) const {
    Send("postbid_send", {{"format", GetFormatTrackingName(type)},
                          {"partner", GetTrackingName()},
                          {"bid_from_partner", bidFromPartner},
                          {"bid_value", bidValue}});
}

// The result is sent as a word, "success" or "fail". A caller that gives no reason sends an empty
// one, so the parameter is present either way.
void PostBidPartner::TrackResponse(AdsType type, bool success, double bidValue, double bidResponse,
                                   std::string_view bidFromPartner, std::string_view reason) const {
    Send("postbid_response", {{"format", GetFormatTrackingName(type)},
                              {"result", success ? "success" : "fail"},
                              {"partner", GetTrackingName()},
                              {"bid_response", bidResponse},
                              {"bid_from_partner", bidFromPartner},
                              {"bid_value", bidValue},
                              {"reason", reason}});
}

// Carries both prices, the winning one and the one bid, so the two can be compared within a single
// event.
void PostBidPartner::TrackShown(AdsType type, double bidValue, double winBidValue,
                                std::string_view bidFromPartner) const {
    Send("postbid_shown", {{"format", GetFormatTrackingName(type)},
                           {"partner", GetTrackingName()},
                           {"win_bid_value", winBidValue},
                           {"bid_from_partner", bidFromPartner},
                           {"bid_value", bidValue}});
}

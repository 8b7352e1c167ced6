/*
 * Fronts the one exchange that the banner and all full-screen units share. Settings are stored in
 * the exchange or merely traced, and calls that owe the game an answer give it later through
 * Raise. Loads and bids made before Initialise has answered wait in the exchange.
 */
#include "platform/local/ads/local_ad_mediation.h"

#include "engine/base/log.h"
#include "engine/layout/prefab.h"
#include "platform/local/answer_later.h"

namespace platform {

void LocalAdMediation::ValidateIntegration() {
    for (const std::string layout :
         {"hd/services/reward_card", "hd/services/interstitial", "hd/services/banner"}) {
        if (!engine::Prefab::Load(layout)) engine::LogError("Advertising needs the layout " + layout);
    }
}

void LocalAdMediation::SetOptions(const MediationOptions& options) {
    engine::AddTrace("ad", "options",
                     {{"pause_game", options.pauseGameDuringAds},
                      {"track_network", options.trackNetworkState},
                      {"manual_rewarded", options.manualRewardedLoading}});
}

void LocalAdMediation::SetEventsOnMainThread(bool onMainThread) {
    _exchange.eventsOnMainThread = onMainThread;
    engine::AddTrace("ad", "events_on_main_thread", {{"on", onMainThread}});
}

void LocalAdMediation::Initialise(std::string_view /*appKey*/, const std::vector<AdFormat>& /*formats*/) {
    AnswerLater(_exchange, [this] {
        // The exchange opens before the event is raised, so that a load made by a handler of
        // initialised is no longer held back.
        _exchange.isOpen = true;
        engine::AddTrace("ad", "initialised");
        _exchange.Raise([this] { initialised(); });
    });
}

FullScreenAd& LocalAdMediation::Unit(AdFormat format, std::string_view unitId) {
    const std::string id(unitId);
    // try_emplace builds a unit only for a new pair of format and id; asking again returns the
    // same one. Map elements do not move when others are added, so references handed out earlier,
    // and the `this` that a unit's callbacks capture, stay valid.
    return _units.try_emplace({format, id}, _exchange, format, id).first->second;
}

void LocalAdMediation::SetBid(AdFormat format, std::string_view slotId, std::string_view /*response*/) {
    _exchange.SetBid(format, std::string(slotId));
}

void LocalAdMediation::SetImpressionListener(std::function<void(const ImpressionData&)> listener) {
    _exchange.impressionListener = std::move(listener);
}

void LocalAdMediation::SetSegment(std::string_view name) {
    _exchange.segment = name;
    engine::AddTrace("ad", "segment", {{"name", _exchange.segment}});
    // The name is read when the event is raised, not when it is set: after two calls in quick
    // succession, both events can carry the second name.
    AnswerLater(_exchange, [this] { _exchange.Raise([this] { segmentReceived(_exchange.segment); }); });
}

void LocalAdMediation::SetConsent(bool given) {
    engine::AddTrace("ad", "consent", {{"given", given}});
}

}  // namespace platform

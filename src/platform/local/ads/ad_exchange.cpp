/*
 * Holds back the loads and bids of the ad units until the exchange is open, answers them from
 * AdSupply, and passes events and impression reports on to the game. Calls wait in _calls, which
 * is drained on a frame only while isOpen; queued events wait in _events, which is drained on
 * background frames too. A load travels from Load through a delay to Fill, which hands its
 * callback either an ad or an error.
 */
#include "platform/local/ads/ad_exchange.h"

#include "engine/base/format.h"
#include "engine/base/globals.h"
#include "engine/runtime.h"
#include "platform/local/ads/ad_supply.h"
#include "platform/local/answer_later.h"

namespace platform {

AdExchange::AdExchange() {
    engine::Runtime& runtime = engine::Runtime::Current();
    runtime.OnFrame.Connect(*this, [this] {
        if (isOpen) _calls.Drain();
    });
    // In every frame, also while a full-screen ad holds the game's frames back: the client goes on meanwhile.
    runtime.OnBackgroundFrame.Connect(*this, [this] { _events.Drain(); });
}

void AdExchange::Raise(std::function<void()> event) {
    if (eventsOnMainThread) {
        _events.Post(std::move(event));
    } else {
        engine::Global<AdSupply>().Deliver(event);
    }
}

void AdExchange::Load(AdFormat format, const std::string& unitId, LoadResult done) {
    // The bid is looked up in Fill, after loadSeconds have passed, so a bid stored while the load
    // is still waiting counts for it.
    _calls.Post([=, this] {
        Trace("load", format, unitId);
        AnswerLater(
            *this, [=, this] { Fill(format, unitId, done); }, engine::Global<AdSupply>().loadSeconds);
    });
}

void AdExchange::SetBid(AdFormat format, const std::string& slotId) {
    _calls.Post([=, this] { _bids[format] = slotId; });
}

void AdExchange::Fill(AdFormat format, const std::string& unitId, const LoadResult& done) {
    const AdSupply& supply = engine::Global<AdSupply>();
    // Erasing uses the bid up even when the load then fails. After one SetBid, the first load of
    // that format can report "local_bidder"; the next one is back to "local".
    const bool hasBid = _bids.erase(format) > 0;
    if (!supply.Fills(format, unitId)) {
        Trace("load_failed", format, unitId);
        done(std::nullopt, {supply.loadErrorCode, "No fill"});
        return;
    }
    const AdInfo ad{unitId, hasBid ? "local_bidder" : "local", supply.RevenueOf(format, unitId)};
    Trace("loaded", format, unitId, {{"network", ad.adNetwork}});
    done(ad, {});
}

void AdExchange::ReportImpression(AdFormat format, const AdInfo& ad) {
    ImpressionData report;
    report.adUnit = report.adFormat = FormatName(format);
    report.mediationAdUnitName = report.mediationAdUnitId = ad.adUnitId;
    report.adNetwork = ad.adNetwork;
    report.instanceName = report.instanceId = ad.adNetwork + "_" + report.adUnit;
    report.precision = "exact";
    report.segmentName = segment;
    report.revenue = ad.revenue;
    report.rawData = engine::Format("unit={0} network={1}", ad.adUnitId, ad.adNetwork);

    Trace("impression", format, ad.adUnitId, {{"revenue", ad.revenue.value_or(0)}});
    if (!impressionListener) return;
    // The report is copied into the closure because a queued delivery runs after this method has
    // returned.
    auto deliver = [this, report] {
        engine::Global<AdSupply>().Deliver([&] { impressionListener(report); });
    };
    if (eventsOnMainThread) {
        _events.Post(std::move(deliver));
    } else {
        deliver();
    }
}

void AdExchange::Trace(std::string_view what, AdFormat format, const std::string& unitId,
                       engine::TraceParams params) {
    params["format"] = std::string(FormatName(format));
    params["unit"] = unitId;
    engine::AddTrace("ad", what, std::move(params));
}

}  // namespace platform

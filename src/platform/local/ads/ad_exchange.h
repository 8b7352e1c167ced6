#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/base/trace.h"
#include "platform/ads/ad_mediation.h"
#include "platform/main_thread_queue.h"

namespace platform {

/// What the units of the mediation stand-in share: it fills their loads and reports their impressions.
class AdExchange : public engine::Object {
public:
    using LoadResult = std::function<void(const std::optional<AdInfo>& ad, const AdError& error)>;

    AdExchange();

    /// From any thread. Loads wait until the exchange is open; each takes up the bid of its format.
    void Load(AdFormat format, const std::string& unitId, LoadResult done);
    void SetBid(AdFormat format, const std::string& slotId);

    /// An event of a unit, the banner or the client: queued for the main thread while `eventsOnMainThread`,
    /// otherwise raised at once, on the thread where AdSupply has the client's events arise.
    void Raise(std::function<void()> event);
    /// The listener is called on the thread on which AdSupply has reports arise, after the events raised
    /// before it.
    void ReportImpression(AdFormat format, const AdInfo& ad);
    static void Trace(std::string_view what, AdFormat format, const std::string& unitId,
                      engine::TraceParams params = {});

    bool isOpen = false;
    bool eventsOnMainThread = false;
    std::string segment;
    std::function<void(const ImpressionData&)> impressionListener;

private:
    void Fill(AdFormat format, const std::string& unitId, const LoadResult& done);

    MainThreadQueue _calls;
    MainThreadQueue _events;
    std::map<AdFormat, std::string> _bids;
};

}  // namespace platform

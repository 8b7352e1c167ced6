#pragma once

#include <map>
#include <string>

namespace platform {

struct AttributionConfig {
    std::string appToken;
    bool production = true;
    bool verboseLog = false;
};

struct AttributionEvent {
    std::string token;
    std::map<std::string, std::string> partnerParameters;
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

/// The client that credits progress and ad revenue to the campaign that brought the player.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    virtual void SetPartnerSharing(bool enabled) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
    /// Lets the cost side of attribution start; it needs the analytics service.
    virtual void NotifyAnalyticsReady() = 0;
};

}  // namespace platform

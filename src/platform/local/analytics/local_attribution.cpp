/*
 * Each call becomes a named line of parameters and goes through the private Report, which passes
 * it to the report file only once Start has run. Calls made earlier are dropped, not queued, so
 * partner sharing set before Start leaves no line.
 */
#include "platform/local/analytics/local_attribution.h"

namespace platform {

void LocalAttribution::Start(const AttributionConfig& config) {
    // Set before reporting, or the start line itself would be dropped.
    _started = true;
    Report("start", {{"production", config.production}, {"verbose", config.verboseLog}});
}

void LocalAttribution::SetPartnerSharing(bool enabled) {
    Report("partner_sharing", {{"enabled", enabled}});
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    engine::TraceParams params(event.partnerParameters.begin(), event.partnerParameters.end());
    // Assigned last, so the event's own token replaces a partner parameter of that name.
    params["token"] = event.token;
    Report("event", params);
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    Report("ad_revenue", {{"source", revenue.source},
                          {"revenue", revenue.revenue},
                          {"currency", revenue.currency},
                          {"network", revenue.network},
                          {"unit", revenue.unit},
                          {"placement", revenue.placement}});
}

void LocalAttribution::NotifyAnalyticsReady() {
    Report("analytics_ready");
}

void LocalAttribution::Report(std::string_view name, const engine::TraceParams& params) {
    if (_started) _file.Report("attribution", name, params);
}

}  // namespace platform

#pragma once

#include <filesystem>

#include "platform/analytics/attribution.h"
#include "platform/local/analytics/report_file.h"

namespace platform {

/// Keeps attribution events and ad revenue in a file of `folder`. Nothing is taken before Start.
class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(const std::filesystem::path& folder) : _file(folder / "attribution.jsonl") {}

    void Start(const AttributionConfig& config) override;
    void SetPartnerSharing(bool enabled) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    void NotifyAnalyticsReady() override;

private:
    void Report(std::string_view name, const engine::TraceParams& params = {});

    ReportFile _file;
    bool _started = false;
};

}  // namespace platform

#pragma once

#include <filesystem>

#include "engine/base/object.h"
#include "platform/analytics/analytics.h"
#include "platform/local/analytics/report_file.h"

namespace platform {

/// Keeps events and the crash log in two files of `folder`.
class LocalAnalytics final : public Analytics, public engine::Object {
public:
    explicit LocalAnalytics(const std::filesystem::path& folder);

    void CheckDependencies(Completion done) override;
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void RequestInstanceId(Completion done) override;

    void LogEvent(std::string_view name, const EventParameters& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void AppendCrashLog(std::string_view line) override;
    void RecordException(std::string_view description) override;

    /// How the dependency check ends; tests make it fail.
    TaskResult checkResult;

private:
    std::string _instanceId;
    ReportFile _events;
    ReportFile _crashLog;
    bool _collecting = true;
};

}  // namespace platform

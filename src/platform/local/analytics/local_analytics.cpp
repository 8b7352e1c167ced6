/*
 * Writes events and user properties to one file in the installation's folder, and crash lines and
 * exceptions to another. Calls that take a Completion do not answer on the spot but through
 * AnswerLater.
 */
#include "platform/local/analytics/local_analytics.h"

#include "platform/identifiers.h"
#include "platform/local/answer_later.h"

namespace platform {
namespace {

// Half of the 64 digits that Sha256 returns.
constexpr size_t INSTANCE_ID_LENGTH = 32;

}  // namespace

// An installation is its data folder, so the folder's name gives an id that needs no storing.
LocalAnalytics::LocalAnalytics(const std::filesystem::path& folder)
    : _instanceId(Sha256(folder.string()).substr(0, INSTANCE_ID_LENGTH)),
      _events(folder / "analytics.jsonl"),
      _crashLog(folder / "crash_log.jsonl") {}

void LocalAnalytics::CheckDependencies(Completion done) {
    AnswerLater(*this, [this, done] { done(checkResult); });
}

void LocalAnalytics::RequestInstanceId(Completion done) {
    AnswerLater(*this, [this, done] { done({TaskResult::Status::Completed, _instanceId}); });
}

void LocalAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    // This switch holds back events only; user properties and crash records are written
    // regardless.
    if (!_collecting) return;
    engine::TraceParams params;
    for (const EventParameter& parameter : parameters) {
        // The lambda is generic, so each value is stored with the type it has in the variant. If
        // two parameters share a name, the later one replaces the earlier.
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    _events.Report("event", name, params);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    _events.Report("log", "user_property", {{std::string(name), std::string(value)}});
}

void LocalAnalytics::AppendCrashLog(std::string_view line) {
    _crashLog.Report("log", line);
}

void LocalAnalytics::RecordException(std::string_view description) {
    _crashLog.Report("error", description);
}

}  // namespace platform

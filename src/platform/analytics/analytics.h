#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// One named value of an event: text, a 64-bit integer or a double.
struct EventParameter {
    EventParameter(std::string_view key, std::string_view text) : name(key), value(std::string(text)) {}
    EventParameter(std::string_view key, const char* text) : name(key), value(std::string(text)) {}
    template <std::integral T>
    EventParameter(std::string_view key, T number) : name(key), value(static_cast<std::int64_t>(number)) {}
    template <std::floating_point T>
    EventParameter(std::string_view key, T number) : name(key), value(static_cast<double>(number)) {}
    /// Booleans travel as text, and each event has its own spelling of it.
    EventParameter(std::string_view key, bool flag) = delete;

    bool operator==(const EventParameter&) const = default;

    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

using EventParameters = std::vector<EventParameter>;

/// How an asynchronous request to the analytics service ended.
struct TaskResult {
    enum class Status { Completed, Cancelled, Faulted };

    Status status = Status::Completed;
    std::string text;  // the answer, or the error when faulted
};

/// The analytics and crash-report service. Answers arrive on the main thread, in a later frame.
class Analytics {
public:
    using Completion = std::function<void(const TaskResult&)>;

    virtual ~Analytics() = default;

    virtual void CheckDependencies(Completion done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// The id that stays the same for as long as the game is installed.
    virtual void RequestInstanceId(Completion done) = 0;

    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void AppendCrashLog(std::string_view line) = 0;
    virtual void RecordException(std::string_view description) = 0;
};

}  // namespace platform

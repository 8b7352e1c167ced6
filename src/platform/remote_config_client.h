#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/date_time.h"

namespace platform {

/// The remote-configuration service. A read answers the activated value of a key, else its default.
/// Callbacks run on the main thread, possibly before the call returns.
class RemoteConfigClient {
public:
    using Value = std::variant<bool, int, std::string>;
    using Defaults = std::map<std::string, Value, std::less<>>;

    enum class TaskOutcome { Completed, Canceled, Faulted };
    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { Invalid, Throttled, Error };

    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        FailureReason failureReason = FailureReason::Invalid;
        engine::DateTime throttledUntil{};
        engine::DateTime fetchTime{};
    };

    virtual ~RemoteConfigClient() = default;

    virtual void SetDefaults(const Defaults& defaults, std::function<void()> onComplete) = 0;
    /// Always asks afresh. What it brings is not read until Activate.
    virtual void Fetch(std::function<void(TaskOutcome)> onComplete) = 0;
    virtual void Activate(std::function<void()> onComplete) = 0;
    virtual FetchInfo Info() const = 0;

    /// Nothing when the key is unknown or its value has no such form.
    virtual std::optional<std::int64_t> GetLong(std::string_view key) const = 0;
    virtual std::optional<bool> GetBool(std::string_view key) const = 0;
    /// Empty when the key is unknown.
    virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace platform

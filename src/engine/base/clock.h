#pragma once

#include "engine/base/date_time.h"

namespace engine {

/// The wall clock: `Service<Clock>().Now()`. Nothing else in the program asks the system for the time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Local time.
    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
};

/// A clock that is moved by hand. Its zone is UTC.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(DateTime now) : _now(now) {}

    DateTime Now() const override { return _now; }
    DateTime UtcNow() const override { return _now; }

    void Set(DateTime now) { _now = now; }
    void Advance(TimeSpan span) { _now = _now + span; }

private:
    DateTime _now;
};

}  // namespace engine

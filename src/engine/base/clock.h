#pragma once

#include "engine/base/date_time.h"
#include "engine/base/signal.h"

namespace engine {

/// The wall clock: `Service<Clock>().Now()`. Nothing else in the program asks the system for the time.
class Clock {
public:
    virtual ~Clock() = default;

    /// Local time.
    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at that instant.
    virtual TimeSpan UtcOffsetAt(DateTime /*utc*/) const { return {}; }

    /// Raised when the time is set by hand, as a device tells its apps that its clock was changed.
    Signal<>& OnSet() { return _onSet; }

protected:
    void RaiseSet() const { _onSet(); }

private:
    Signal<> _onSet;
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
    TimeSpan UtcOffsetAt(DateTime utc) const override;
};

/// A clock that is moved by hand. Its zone is UTC.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(DateTime now) : _now(now) {}

    DateTime Now() const override { return _now.WithKind(DateTimeKind::Local); }
    DateTime UtcNow() const override { return _now.WithKind(DateTimeKind::Utc); }

    void Set(DateTime now) {
        _now = now;
        RaiseSet();
    }
    void Advance(TimeSpan span) { _now = _now + span; }

private:
    DateTime _now;
};

}  // namespace engine

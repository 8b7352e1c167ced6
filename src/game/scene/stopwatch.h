/*
 * Keeps either a start time while running or a frozen span once stopped, and Elapsed picks between
 * them.
 */
#pragma once

#include <optional>

#include "engine/base/clock.h"
#include "engine/base/globals.h"

/// Measures wall-clock time; it reads zero until it has been started.
class Stopwatch {
public:
    void Restart() {
        _elapsed = {};
        _startedAt = Now();
    }
    void Stop() {
        // Read before the reset, because Elapsed needs the start time. Started at 10:00:00 and
        // stopped at 10:00:07, it keeps 7 seconds, and a second Stop leaves that unchanged.
        _elapsed = Elapsed();
        _startedAt.reset();
    }
    engine::TimeSpan Elapsed() const { return _startedAt ? Now() - *_startedAt : _elapsed; }

private:
    static engine::DateTime Now() { return engine::Service<engine::Clock>().UtcNow(); }

    std::optional<engine::DateTime> _startedAt;
    engine::TimeSpan _elapsed;
};

#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

/// What this process and the processes it starts spend from now on: processor time in all their threads,
/// and the most memory each holds. The processes it starts are looked at every few milliseconds while they
/// run, and count once they have been waited for.
class WholeCost {
public:
    WholeCost();
    WholeCost(const WholeCost&) = delete;
    WholeCost& operator=(const WholeCost&) = delete;
    ~WholeCost();

    double Seconds() const;
    /// Beyond what this process held when it began.
    double OwnPeakMegabytes() const;
    double ChildPeakMegabytes() const { return static_cast<double>(_childPeakBytes.load()) / (1 << 20); }

private:
    void Watch(const std::stop_token& stop);

    double _startSeconds;
    uint64_t _startBytes;
    std::atomic<uint64_t> _childPeakBytes = 0;
    std::jthread _watcher;
};

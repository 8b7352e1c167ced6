#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace platform {

/// Carries work from any thread to the main thread, in arrival order.
class MainThreadQueue {
public:
    /// From any thread. An empty event is ignored.
    void Post(std::function<void()> event);

    /// On the main thread. Also runs what is posted meanwhile. An event leaves the queue before it runs,
    /// so one that throws is not run again.
    void Drain();

private:
    std::function<void()> TakeNext();

    std::mutex _mutex;
    std::deque<std::function<void()>> _events;
    /// Lets the usual, empty frame pass without taking the lock.
    std::atomic<std::size_t> _count = 0;
};

}  // namespace platform

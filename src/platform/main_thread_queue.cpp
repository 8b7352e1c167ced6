/*
 * Takes events in under a lock but runs them outside it, so that an event may itself call Post
 * without a deadlock.
 */
#include "platform/main_thread_queue.h"

#include <utility>

namespace platform {

void MainThreadQueue::Post(std::function<void()> event) {
    if (!event) return;
    const std::scoped_lock lock(_mutex);
    _events.push_back(std::move(event));
    ++_count;
}

void MainThreadQueue::Drain() {
    while (_count > 0) TakeNext()();
}

// Needs a queue that is not empty, which Drain checks through _count.
std::function<void()> MainThreadQueue::TakeNext() {
    const std::scoped_lock lock(_mutex);
    std::function<void()> event = std::move(_events.front());
    _events.pop_front();
    --_count;
    return event;
}

}  // namespace platform

#include "platform/main_thread_queue.h"

#include <numeric>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::Each;
using testing::ElementsAre;

TEST(MainThreadQueue, RunsEveryEventOfEveryThreadOnceAndInOrder) {
    constexpr size_t THREADS = 4;
    constexpr size_t EVENTS = 5000;
    platform::MainThreadQueue queue;
    // Unguarded on purpose: only the draining thread may touch these.
    std::vector<std::vector<size_t>> received(THREADS);
    size_t total = 0;

    std::vector<std::jthread> posters;
    posters.reserve(THREADS);
    for (size_t poster = 0; poster < THREADS; ++poster) {
        posters.emplace_back([&, poster] {
            for (size_t event = 0; event < EVENTS; ++event) {
                queue.Post([&, poster, event] {
                    received[poster].push_back(event);
                    ++total;
                });
            }
        });
    }
    while (total < THREADS * EVENTS) queue.Drain();

    std::vector<size_t> expected(EVENTS);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_THAT(received, Each(expected));
}

TEST(MainThreadQueue, RunsWhatIsPostedDuringADrainAndDoesNotRepeatAFailure) {
    platform::MainThreadQueue queue;
    std::vector<int> order;
    queue.Post({});
    queue.Post([&] {
        order.push_back(1);
        queue.Post([&] { order.push_back(3); });
    });
    queue.Post([&] {
        order.push_back(2);
        throw std::runtime_error("failed");
    });

    EXPECT_THROW(queue.Drain(), std::runtime_error);
    queue.Drain();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

}  // namespace

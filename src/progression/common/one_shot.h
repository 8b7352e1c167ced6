#pragma once

#include <utility>

#include "engine/base/signal.h"

// Both empty their argument first, so that what runs may fill it again for the next time.

inline void RunOnce(engine::Signal<>& actions) {
    std::exchange(actions, {})();
}

inline void RunOnce(engine::Action& action) {
    if (const engine::Action due = std::exchange(action, {})) due();
}

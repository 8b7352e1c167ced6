/*
 * Takes a backtrace of the current thread, finds the given return address in it and returns the
 * symbol text of the frames beyond.
 */
#include "engine/debug/call_stack.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include <execinfo.h>

namespace engine {

std::vector<std::string> CallersAbove(const void* returnAddress) {
    constexpr int DEEPEST = 64;
    std::array<void*, DEEPEST> frames{};
    const int count = backtrace(frames.data(), DEEPEST);
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    // The search covers all 64 slots, and those past `count` stay null. An address that is not
    // found gives 64, which is never below `count`, so the result is empty.
    const auto own = std::ranges::find(frames, returnAddress) - frames.begin();
    if (!names || own >= count) return {};
    return {names.get() + own + 1, names.get() + count};
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using TraceValue = std::variant<std::string, int64_t, double, bool>;
using TraceParams = std::map<std::string, TraceValue>;

struct TraceEntry {
    /// "event", "sound", "haptic", "log", "error", "ad", "attribution", "games", "notification" or "open".
    std::string kind;
    std::string name;
    TraceParams params;
};

/// What the game did that cannot be seen on screen, in order. Kept only where a test provides a Trace.
struct Trace {
    std::vector<TraceEntry> entries;
};

void AddTrace(std::string_view kind, std::string_view name, TraceParams params = {});

}  // namespace engine

/*
 * Appends to the run's Trace; with no Trace provided, or no run, the call does nothing.
 */
#include "engine/base/trace.h"

#include "engine/base/globals.h"

namespace engine {

void AddTrace(std::string_view kind, std::string_view name, TraceParams params) {
    if (auto* trace = FindService<Trace>()) {
        trace->entries.push_back({std::string(kind), std::string(name), std::move(params)});
    }
}

}  // namespace engine

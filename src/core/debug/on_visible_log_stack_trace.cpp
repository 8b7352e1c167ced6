/*
 * Writes the node's name and the change to the log; the enable and disable hooks both end here.
 */
#include "core/debug/on_visible_log_stack_trace.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/layout/binding.h"

REGISTER_COMPONENT(OnVisibleLogStackTrace);

void OnVisibleLogStackTrace::Report(const char* change) const {
    engine::LogInfo(engine::Format("[@Jorn] {0}: {1} logged to get a stack trace", GetNode().Name(), change));
}

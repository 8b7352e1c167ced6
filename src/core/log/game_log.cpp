/*
 * Passes lines on to the crash report's log when there is one, and drops them otherwise.
 */
#include "core/log/game_log.h"

#include "engine/base/globals.h"
#include "engine/base/log.h"

namespace {

// Exists for the effect of its constructor: fetching it through Global sets the threshold.
struct ErrorsOnly {
    ErrorsOnly() { engine::Global<engine::Log>().threshold = engine::LogLevel::Error; }
};

}  // namespace

void GameLog::Prepare() {
    if (engine::Globals::Exists()) engine::Global<ErrorsOnly>();
}

void GameLog::Write(std::string_view text) {
    Prepare();
    if (auto* log = engine::FindService<CrashReportLog>()) log->Append(text);
}

void GameLog::Write(const Tag& tag, const engine::FormatArgument& message) {
    Write(engine::FormatList("[{0}] {1}", {tag.text, message}));
}

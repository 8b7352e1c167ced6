/*
 * Connects the core layer to the services above it at start-up: crash log lines go to analytics,
 * the console gets its commands, and a debug run also gets its tools on screen.
 */
#include "app/core_wiring.h"

#include "core/debug/cheat_commands.h"
#include "core/log/console/log_manager.h"
#include "core/log/game_log.h"
#include "engine/base/log.h"
#include "engine/debug/console.h"
#include "engine/layout/prefab.h"
#include "engine/runtime.h"
#include "services/analytics/firebase_analytics_controller.h"

namespace {

class AnalyticsCrashLog final : public CrashReportLog {
public:
    void Append(std::string_view line) override { FirebaseAnalyticsController::LogCrashEvent(line); }
};

void ShowDebugTools(engine::Runtime& runtime) {
    engine::Prefab::Load("hd/debug/tools").Instantiate(&runtime.SystemLayer());
    engine::Global<engine::Log>().OnLine.Connect(
        runtime, [](engine::LogLevel level, const std::string& line) {
            // Other levels are dropped here, so LogManager receives errors alone from this
            // connection.
            if (level == engine::LogLevel::Error) LogManager::Instance().AddLog({}, LogType::Error, line);
        });
}

}  // namespace

void WireCore() {
    engine::Provide<CrashReportLog>(std::make_shared<AnalyticsCrashLog>());
    AddCheatCommands(engine::Global<engine::Console>());
    // The runtime must already exist with `debug` set, since the choice is made once, here.
    if (engine::Runtime& runtime = engine::Runtime::Current(); runtime.debug) ShowDebugTools(runtime);
}

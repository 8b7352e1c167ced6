#pragma once

#include <string>
#include <vector>

#include "core/log/game_log.h"
#include "engine/base/trace.h"
#include "platform/local_platform.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

/// Keeps GameLog's lines for as long as it is provided.
struct RecordedGameLog final : CrashReportLog {
    static RecordedGameLog& Provide() {
        return static_cast<RecordedGameLog&>(
            engine::Provide<CrashReportLog>(std::make_shared<RecordedGameLog>()));
    }
    void Append(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

/// An EngineTest with the platform, and so with player records. The folder is a base, to outlast the run.
class CoreTest : private TempFolder, public EngineTest {
protected:
    CoreTest() { platform::InstallLocalPlatform({.dataFolder = Path(), .locale = "en_US"}); }

    static std::vector<std::string> Traced(const std::string& kind) {
        std::vector<std::string> names;
        for (const engine::TraceEntry& entry : engine::Service<engine::Trace>().entries) {
            if (entry.kind == kind) names.push_back(entry.name);
        }
        return names;
    }
};

#include "engine/base/log.h"

#include <cstdio>

#include <fmt/core.h>

#include "engine/base/globals.h"
#include "engine/base/trace.h"

namespace engine {
namespace {

void Write(LogLevel level, std::string_view line) {
    const Log withoutRun;
    const Log& log = Globals::Exists() ? Global<Log>() : withoutRun;
    if (level < log.threshold) return;
    if (level >= log.printed) fmt::print(stderr, "{}\n", line);
    AddTrace(level == LogLevel::Error ? "error" : "log", line);
    log.OnLine(level, std::string(line));
}

}  // namespace

void LogInfo(std::string_view line) {
    Write(LogLevel::Info, line);
}

void LogWarning(std::string_view line) {
    Write(LogLevel::Warning, line);
}

void LogError(std::string_view line) {
    Write(LogLevel::Error, line);
}

}  // namespace engine

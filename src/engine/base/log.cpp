/*
 * Sends a line to standard error, the Trace and the listeners, in that order. Write obeys the
 * run's two levels; LogAlways passes both by.
 */
#include "engine/base/log.h"

#include <cstdio>

#include <fmt/core.h>

#include "engine/base/globals.h"
#include "engine/base/trace.h"

namespace engine {
namespace {

void Write(LogLevel level, std::string_view line) {
    // Outside a run the default levels apply, so errors are still printed.
    const Log withoutRun;
    const Log& log = Globals::Exists() ? Global<Log>() : withoutRun;
    // A dropped line does not reach the Trace or the listeners either.
    if (level < log.threshold) return;
    // Not fmt::print, which throws when standard error is a file on a full disk.
    if (level >= log.printed) std::fputs(fmt::format("{}\n", line).c_str(), stderr);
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

void LogAlways(std::string_view line) {
    std::fputs(fmt::format("{}\n", line).c_str(), stderr);
    AddTrace("log", line);
    if (Globals::Exists()) Global<Log>().OnLine(LogLevel::Info, std::string(line));
}

}  // namespace engine

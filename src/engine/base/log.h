#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine's own log: `Global<Log>()`. Errors also go to the Trace, where tests look for them.
struct Log {
    /// Lines below this level are dropped.
    LogLevel threshold = LogLevel::Info;
    /// Lines from this level up are printed on standard error.
    LogLevel printed = LogLevel::Error;
    Signal<LogLevel, const std::string&> OnLine;
};

void LogInfo(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
/// A fact about the run that the limits it keeps depend on, as the pace that pack pictures are drawn at: on
/// standard error whatever the threshold, to the listeners at the level of information, and never a fault.
void LogAlways(std::string_view line);

/// Runs one script callback. What it throws is logged, so that it cannot take the frame down with it.
template <class Callback>
void RunLogged(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        LogError(error.what());
    }
}

}  // namespace engine

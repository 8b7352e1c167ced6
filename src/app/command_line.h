#pragma once

#include <optional>
#include <string>

#include "app/application.h"

namespace CLI {
class App;
}

/// Adds the options that the game and its driver share.
void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

/// "1242x2688". Throws CLI::ValidationError, naming `option`, for anything else.
engine::IntVec2 ParseSize(const std::string& option, const std::string& text);

/// The exit status when the program is not to run: after --help, or a wrong option, which it prints.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int count, char** arguments);

/*
 * Binds the launch options to the command line and turns the outcome of parsing into an exit
 * status. The parser writes straight into the caller's LaunchOptions, which must therefore outlive
 * the parsing.
 */
#include "app/command_line.h"

#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    const std::vector<std::string> scenes(Application::STAND_ALONE_SCENES.begin(),
                                          Application::STAND_ALONE_SCENES.end());
    commandLine.add_option("--data", options.dataFolder, "The folder for saved progress and settings");
    commandLine.add_option("--locale", options.locale,
                           "The device's language on the first run, such as fr_FR");
    commandLine.add_option("--link", options.link, "A tessalydl:// link to open");
    commandLine.add_option("--scene", options.scene, "A stand-alone demonstration scene")
        ->check(CLI::IsMember(scenes));
    commandLine.add_option("--seed", options.seed, "The seed of the random generator");
    // Runs during parsing, so a size that ParseSize refuses reaches ParseCommandLine as a
    // ParseError like the parser's own.
    commandLine.add_option_function<std::string>(
        "--screen", [&options](const std::string& text) { options.screen = ParseSize("--screen", text); },
        "The screen that the game sees, such as 1536x2048 for a tablet");
    commandLine.add_flag("--debug", options.debug, "Show the debug tools; F1 opens the command console");
}

engine::IntVec2 ParseSize(const std::string& option, const std::string& text) {
    constexpr int SMALLEST = 100;
    constexpr int LARGEST = 8192;
    engine::IntVec2 size(0);
    char separator = 0;
    std::istringstream stream(text);
    stream >> size.x >> separator >> size.y;
    // A second number that ends the text leaves the stream at its end, so "540x1169px" is refused
    // for what follows. Clamping changes a size outside the range: 50x200 becomes 100x200, no
    // longer equal, and is refused.
    if (!stream || !stream.eof() || separator != 'x' || size != glm::clamp(size, SMALLEST, LARGEST)) {
        throw CLI::ValidationError(
            option, fmt::format("{} is not WIDTHxHEIGHT, each from {} to {}", text, SMALLEST, LARGEST));
    }
    return size;
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int count, char** arguments) {
    commandLine.failure_message([](const CLI::App* program, const CLI::Error& error) {
        return fmt::format("{}: {}\n", program->get_name(), error.what());
    });
    try {
        commandLine.parse(count, arguments);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // exit prints the message and gives 0 for --help; the library's various error codes all
        // become 2.
        return commandLine.exit(error) == 0 ? 0 : 2;
    }
}

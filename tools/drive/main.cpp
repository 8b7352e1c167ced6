/*
 * Reads commands from standard input until it ends, answers each with a line on standard output,
 * then quits the game in the regular way.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "drive/protocol.h"
#include "engine/base/whole_file.h"

int main(int count, char** arguments) try {
    Driver driver;
    LaunchOptions options{.locale = "en_US", .seed = 1};

    CLI::App commandLine("Plays Tessaly without a window: a command per line in, a JSON object per line out.",
                         "tessaly-drive");
    AddLaunchOptions(commandLine, options);
    commandLine.get_option("--data")->required();
    const auto setClock = [&driver](const std::string& text) {
        const auto time = engine::DateTime::Parse(text);
        if (!time) throw CLI::ValidationError("--clock", text + " is not a time such as 2026-03-05T10:00:00");
        driver.SetClock(*time);
    };
    commandLine.add_option_function<std::string>("--clock", setClock, "The local time at the start");
    // The clock option is applied while parsing, thus before Start, which leaves the driver's
    // clock as it is.
    if (const auto status = ParseCommandLine(commandLine, count, arguments)) return *status;

    driver.Start(options);
    // A failed command is answered and the loop goes on. The flush of endl matters: a program that
    // waits for the answer through a pipe would otherwise hang.
    for (std::string line; std::getline(std::cin, line);) std::cout << RunCommand(driver, line) << std::endl;
    driver.Quit();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "tessaly-drive: " << error.what() << '\n';
    return 1;
} catch (const engine::UnreadableFile& unreadable) {
    std::cerr << "tessaly-drive: " << unreadable.Message() << '\n';
    return 1;
}

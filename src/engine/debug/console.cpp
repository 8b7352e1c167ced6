/*
 * Runs one typed line against a table of commands. Execute splits the line at white space, finds
 * the command by its lower-cased first word, turns the rest into integers, checks their count and
 * only then calls the command. A CommandRefused thrown in one of those last steps becomes a failed
 * Result, while other exceptions pass on to the caller.
 */
#include "engine/debug/console.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

#include <fmt/core.h>

namespace engine {
namespace {

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::vector<int> ReadIntegers(std::istream& words) {
    std::vector<int> values;
    for (std::string word; words >> word;) {
        const char* last = word.data() + word.size();
        const auto [end, error] = std::from_chars(word.data(), last, values.emplace_back());
        // Both tests are needed: a number too large for an int sets `error`, while "12x" parses as
        // 12 without one and is caught only because `end` stops at the x.
        if (error != std::errc{} || end != last)
            throw CommandRefused(fmt::format("'{}' is not an integer", word));
    }
    return values;
}

void CheckCount(const Console::Command& command, int count) {
    if (count < command.minArguments) {
        throw CommandRefused(fmt::format("needs at least {} argument(s)", command.minArguments));
    }
    if (count > command.maxArguments) {
        throw CommandRefused(fmt::format("takes at most {} argument(s)", command.maxArguments));
    }
}

}  // namespace

void Console::Add(Command command) {
    const std::string key = Lower(command.name);
    _commands.insert_or_assign(key, std::move(command));
}

Console::Result Console::Execute(std::string_view line) const {
    std::istringstream words{std::string(line)};
    std::string name;
    // A blank line gets the help too. "help" is answered before the table is searched, so a
    // command added under that name would be listed but not run.
    if (!(words >> name) || Lower(name) == "help") return {true, Help()};

    const auto found = _commands.find(Lower(name));
    if (found == _commands.end()) return {false, fmt::format("Unknown command '{}'", name)};
    const Command& command = found->second;
    try {
        const std::vector<int> arguments = ReadIntegers(words);
        CheckCount(command, static_cast<int>(arguments.size()));
        command.run(arguments);
        return {};
    } catch (const CommandRefused& refusal) {
        return {false, fmt::format("{}: {}", command.name, refusal.what())};
    }
}

std::string Console::Help() const {
    std::string text;
    for (const auto& [key, command] : _commands) {
        text += (text.empty() ? "" : "\n") + command.name;
        // Required arguments come first: a minimum of 1 and a maximum of 2 print " N [N]".
        for (int i = 0; i < command.maxArguments; ++i) text += i < command.minArguments ? " N" : " [N]";
        text += ": " + command.help;
    }
    return text;
}

}  // namespace engine

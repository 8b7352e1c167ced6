#pragma once

#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Thrown by a command that will not run; its text is the console's answer.
struct CommandRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The debug console's command table. A line is a command's name, in any letter case, and its
/// integer arguments; "help" lists the commands. The run's table is engine::Global<Console>().
class Console {
public:
    using Arguments = std::span<const int>;

    struct Command {
        std::string name;
        std::string help;
        int minArguments = 0;
        int maxArguments = 0;
        std::function<void(Arguments)> run;
    };

    struct Result {
        bool ok = true;
        std::string message;
    };

    /// Replaces a command of the same name.
    void Add(Command command);
    Result Execute(std::string_view line) const;

private:
    std::string Help() const;

    /// By lower-case name.
    std::map<std::string, Command> _commands;
};

}  // namespace engine

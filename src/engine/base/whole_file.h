#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace engine {

/// What reading a file from its start to its end came to.
struct WholeFile {
    /// Nothing when there is no such file, or it is something else, or it could not be read.
    std::optional<std::string> bytes;
    /// Set when the file is there but could not be read whole, even when read again.
    std::error_code error;
};

/// Reads a regular file through FileReads. A read that fails, or ends before the file does, reads again.
WholeFile ReadWholeFile(const std::filesystem::path& file);

/// A file of the game's own that is there and cannot be read. The game does not go on without it, since
/// whatever it went on to decide in its absence could be stored. So it is no std::exception: the handlers
/// of a script's faults, which log one and go on, let it pass to the program's main function.
struct UnreadableFile {
    std::filesystem::path file;
    std::error_code error;

    /// In words for the player.
    std::string Message() const;
};

}  // namespace engine

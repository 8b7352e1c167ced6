#pragma once

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace platform {

/// Where the game may write. All paths are canonical; only `persistent` is sure to exist.
struct Folders {
    std::filesystem::path persistent;
    std::filesystem::path temporaryCache;
    std::filesystem::path packCache;

    /// Creates `dataFolder` when it is missing. Throws std::runtime_error when it cannot be written to.
    static Folders Open(const std::filesystem::path& dataFolder);

    /// $XDG_DATA_HOME/tessaly.
    static std::filesystem::path DefaultDataFolder();

    /// Why the game cannot start on that folder, and what to do, for the player.
    static std::runtime_error CannotWriteTo(const std::filesystem::path& dataFolder,
                                            const std::error_code& reason);
};

}  // namespace platform

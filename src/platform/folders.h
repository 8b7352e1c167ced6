#pragma once

#include <filesystem>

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
};

}  // namespace platform

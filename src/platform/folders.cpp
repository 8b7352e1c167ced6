/*
 * Settles where the game may write: DefaultDataFolder proposes a path from the environment, and
 * Open creates it, resolves it and checks access before deriving the cache paths.
 */
#include "platform/folders.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

Folders Folders::Open(const fs::path& dataFolder) {
    std::error_code error;
    fs::path root;
    fs::create_directories(dataFolder, error);
    // Resolving needs an existing folder, so creation comes first. Each step runs only if the
    // earlier ones succeeded, which keeps the first error for the message.
    if (!error) root = fs::canonical(dataFolder, error);
    // Execute permission on a folder is what allows reaching the entries inside it.
    if (!error && access(root.c_str(), R_OK | W_OK | X_OK) != 0) error = {errno, std::generic_category()};
    if (error) throw CannotWriteTo(dataFolder, error);
    return {
        .persistent = root, .temporaryCache = root / "cache" / "temp", .packCache = root / "cache" / "packs"};
}

std::runtime_error Folders::CannotWriteTo(const fs::path& dataFolder, const std::error_code& reason) {
    return std::runtime_error(
        fmt::format("The game cannot write to its data folder {} ({}). Let the game write to that folder, or "
                    "name another with --data, and start the game again.",
                    dataFolder.string(), reason.message()));
}

fs::path Folders::DefaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // A path cannot be built from a null pointer, so an unset variable becomes an empty path.
        return fs::path(value ? value : "");
    };
    // A relative value is passed over: "data" falls through to HOME, and with HOME at /home/player
    // the result lies under /home/player/.local/share.
    if (const fs::path dataHome = variable("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / "tessaly";
    if (const fs::path home = variable("HOME"); !home.empty()) return home / ".local" / "share" / "tessaly";
    throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set; name one with --data");
}

}  // namespace platform

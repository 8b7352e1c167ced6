#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct LocalOptions {
    std::filesystem::path dataFolder{};
    /// Such as "fr_FR"; empty takes the environment's.
    std::string locale{};
    std::string launchLink{};
    /// Whether opened addresses reach the desktop, or only the trace.
    bool openAddresses = false;
    /// Set when frames are stepped faster than real time: while a web request is under way a frame then
    /// lasts as long as it would on screen, so that the answer comes as early in the game as it would there.
    bool steppedFrames = false;
};

/// Provides Folders, Settings, Preferences, Device, Http and AddressOpener to the current runtime.
/// Throws std::runtime_error with one line that names what is wrong.
void InstallLocalPlatform(const LocalOptions& options);

/// Throws std::runtime_error, as InstallLocalPlatform would, when the data folder holds a preference store
/// that cannot be written. It needs no runtime, so a start can fail before it opens a window.
void RefuseUnwritableStore(const std::filesystem::path& dataFolder);

}  // namespace platform

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The device's key-value store. A change is visible at once and reaches the disk with the next Save,
/// or when the game closes. Reading a key that holds another type answers the fallback.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    /// Commits all changes, or none: after a failure the disk holds the last good values and the next
    /// call tries again.
    virtual bool Save() = 0;

    /// Where stores that could not be read were moved, as they were, at this start or at an earlier one
    /// that ended before the player was told, oldest first: each main file, or its log, index or journal
    /// where it had none. The game tells the player, then calls
    /// ForgetSetAsideFiles.
    virtual std::vector<std::filesystem::path> UntoldSetAsideFiles() const { return {}; }
    /// The player has been told of them; no later start names them again.
    virtual void ForgetSetAsideFiles() {}
};

}  // namespace platform

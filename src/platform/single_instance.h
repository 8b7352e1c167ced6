#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Keeps a second game off a data folder, and carries that game's link to the one that is running.
/// The claim ends with this object or with the process, however it ends.
class SingleInstance {
public:
    /// Throws std::runtime_error when the folder cannot be written to.
    explicit SingleInstance(const std::filesystem::path& dataFolder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    /// False when another game holds the folder.
    bool IsFirst() const { return _isFirst; }

    /// For a later start: gives the link to the running game. False when it could not be delivered.
    bool HandOver(std::string_view link) const;

    /// For the first: the links handed over since the last call. Never blocks.
    std::vector<std::string> PollLinks();

private:
    std::filesystem::path _pipePath;
    int _lock = -1;
    int _pipe = -1;
    bool _isFirst = false;
    std::string _unread;
};

}  // namespace platform

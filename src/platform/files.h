#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The bytes of a regular file, read whole, and again when a read fails; nothing when it is missing,
/// unreadable or something else.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Puts the finished file `source` in the place of `target`, so that even a power cut leaves either the
/// whole old file or the whole new one.
bool ReplaceFile(const std::filesystem::path& source, const std::filesystem::path& target);

/// What stands at a name in the place of a file, in the player's words: "a folder", "a named pipe"...
std::string_view KindOfEntry(std::filesystem::file_type type);

}  // namespace platform

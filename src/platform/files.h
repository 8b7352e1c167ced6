#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The bytes of a regular file, read whole, and again when a read fails; nothing when it is missing,
/// unreadable or something else.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Puts the finished file `source` in the place of `target`, so that even a power cut leaves either the
/// whole old file or the whole new one.
bool ReplaceFile(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace platform

/*
 * Reads whole files and swaps finished ones into place, reporting failure through the return
 * value.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/whole_file.h"

namespace platform {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    return engine::ReadWholeFile(file).bytes;
}

bool ReplaceFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    // O_NOFOLLOW refuses a symbolic link as the last part of the path, and O_NONBLOCK keeps a
    // named pipe without a writer from blocking the open.
    const int file = open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return false;
    // The bytes must reach the disk before the rename; otherwise a power cut could leave the new
    // name on incomplete contents.
    const bool onDisk = fsync(file) == 0;
    close(file);
    if (!onDisk) return false;
    std::error_code error;
    // Replaces an existing target in one step, but fails across file systems, leaving the target
    // as it was.
    std::filesystem::rename(source, target, error);
    return !error;
}

std::string_view KindOfEntry(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
        case file_type::directory: return "a folder";
        case file_type::symlink: return "a symbolic link";
        case file_type::fifo: return "a named pipe";
        case file_type::socket: return "a socket";
        case file_type::block:
        case file_type::character: return "a device";
        default: return "not a file";
    }
}

}  // namespace platform

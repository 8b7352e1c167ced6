#include "platform/files.h"

#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    if (std::error_code error; !std::filesystem::is_regular_file(file, error)) return std::nullopt;
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

bool ReplaceFile(const std::filesystem::path& source, const std::filesystem::path& target) {
    const int file = open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool onDisk = fsync(file) == 0;
    close(file);
    if (!onDisk) return false;
    std::error_code error;
    std::filesystem::rename(source, target, error);
    return !error;
}

}  // namespace platform

#include "platform/local/set_aside_mark.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <sys/stat.h>

namespace platform {
namespace {

// A rename keeps all of these; a file put in the place of another has a new time at least.
struct Identity {
    unsigned long long inode = 0;
    long long bytes = 0;
    long long modifiedNs = 0;
    bool operator==(const Identity&) const = default;
};

std::optional<Identity> IdentityOf(const std::filesystem::path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0) return std::nullopt;
    return Identity{status.st_ino, status.st_size,
                    status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

}  // namespace

std::vector<std::string> StoreFileEnds() {
    return {"-wal", "-shm", "-journal", ""};
}

// One line a file: its identity, then the end of its name.
bool WriteSetAsideMark(const std::filesystem::path& mark, const std::filesystem::path& store) {
    std::string lines;
    for (const std::string& end : StoreFileEnds()) {
        if (const auto identity = IdentityOf(store.string() + end))
            lines +=
                fmt::format("{} {} {} {}\n", identity->inode, identity->bytes, identity->modifiedNs, end);
    }
    std::ofstream file(mark, std::ios::binary);
    return file && file.write(lines.data(), static_cast<std::streamsize>(lines.size())) && file.flush();
}

std::vector<std::string> FilesLeftToMove(const std::filesystem::path& mark,
                                         const std::filesystem::path& store) {
    std::ifstream file(mark, std::ios::binary);
    std::vector<std::string> left;
    // A line that a kill cut short has no end of line, and names nothing.
    for (std::string line; std::getline(file, line) && !file.eof();) {
        std::istringstream fields(line);
        Identity marked;
        std::string end;
        if (!(fields >> marked.inode >> marked.bytes >> marked.modifiedNs)) continue;
        fields.get();
        std::getline(fields, end);
        const auto ends = StoreFileEnds();
        if (std::ranges::find(ends, end) == ends.end()) continue;
        if (IdentityOf(store.string() + end) == marked) left.push_back(end);
    }
    return left;
}

}  // namespace platform

#include "platform/local/set_aside_mark.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/local/store_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what, const fs::path& file, int error) {
    throw fs::filesystem_error(what, file, std::error_code(error, std::generic_category()));
}

// A rename keeps all of these; a file put in the place of another has a new time at least.
struct Identity {
    unsigned long long inode = 0;
    long long bytes = 0;
    long long modifiedNs = 0;
    bool operator==(const Identity&) const = default;
};

// Nothing when the file is not there.
std::optional<Identity> IdentityOf(const fs::path& file) {
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) return std::nullopt;
        Fail("cannot look at the file", file, errno);
    }
    return Identity{status.st_ino, status.st_size,
                    status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

// Closed at the end of the scope, unless Close has closed it.
struct Descriptor {
    int number;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    bool Close() { return close(std::exchange(number, -1)) == 0; }
};

// A named pipe in the place of the mark reads as empty, rather than waiting for good for a writer.
std::string ReadWhole(const fs::path& file) {
    const Descriptor read{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (read.number < 0) Fail("cannot open the mark", file, errno);
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = ::read(read.number, buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno != EINTR) Fail("cannot read the mark", file, errno);
        if (count > 0) text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

void WriteWhole(const fs::path& file, std::string_view text) {
    // Made where nothing stands: what has come there since, a link above all, is not written through.
    Descriptor written{
        open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666)};
    if (written.number < 0) Fail("cannot make the mark", file, errno);
    while (!text.empty()) {
        const ssize_t count = write(written.number, text.data(), text.size());
        if (count < 0 && errno != EINTR) Fail("cannot write the mark", file, errno);
        if (count > 0) text.remove_prefix(static_cast<std::size_t>(count));
    }
    if (!written.Close()) Fail("cannot write the mark", file, errno);
}

}  // namespace

// One line a file: its identity, then the end of its name.
void WriteSetAsideMark(const fs::path& mark, const fs::path& store) {
    std::string lines;
    for (const std::string_view end : STORE_FILE_ENDS) {
        if (const auto identity = IdentityOf(store.string() + std::string(end)))
            lines +=
                fmt::format("{} {} {} {}\n", identity->inode, identity->bytes, identity->modifiedNs, end);
    }
    WriteWhole(mark, lines);
}

std::vector<std::string> FilesLeftToMove(const fs::path& mark, const fs::path& store) {
    std::istringstream lines(ReadWhole(mark));
    std::vector<std::string> left;
    // A line that a kill cut short has no end of line, and names nothing.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        std::istringstream fields(line);
        Identity marked;
        std::string end;
        if (!(fields >> marked.inode >> marked.bytes >> marked.modifiedNs)) continue;
        fields.get();
        std::getline(fields, end);
        if (std::ranges::find(STORE_FILE_ENDS, end) == STORE_FILE_ENDS.end()) continue;
        if (IdentityOf(store.string() + end) == marked) left.push_back(end);
    }
    return left;
}

}  // namespace platform

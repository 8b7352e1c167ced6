#include "platform/single_instance.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/folders.h"

namespace platform {
namespace {

constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

// The running game may have taken the lock a moment ago and not be listening yet.
constexpr int HAND_OVER_ATTEMPTS = 20;
constexpr std::chrono::milliseconds HAND_OVER_PAUSE{25};

// Only a file of its own: through a link, the file that it leads to would be made or locked, wherever it is,
// and a folder or a pipe locks nothing. Throws, naming it, when anything else stands there.
int OpenLock(const std::filesystem::path& folder) {
    const std::filesystem::path lock = folder / "running.lock";
    const int descriptor =
        open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, OWNER_ONLY);
    const std::error_code opening(errno, std::generic_category());
    struct stat status {};
    if (descriptor >= 0 && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) return descriptor;
    if (descriptor >= 0) close(descriptor);
    std::error_code unseen;
    const std::filesystem::file_status found = std::filesystem::symlink_status(lock, unseen);
    if (std::filesystem::exists(found) && !std::filesystem::is_regular_file(found)) {
        throw std::runtime_error(fmt::format(
            "The game cannot use {}, which is {}. Move it out of the way, and start the game again.",
            lock.string(), KindOfEntry(found.type())));
    }
    throw Folders::CannotWriteTo(folder, opening);
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& dataFolder) {
    const auto folder = Folders::Open(dataFolder).persistent;
    _pipePath = folder / "links.pipe";
    _lock = OpenLock(folder);
    // A file system without locks should not keep the player from playing.
    _isFirst = flock(_lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    if (!_isFirst) return;

    unlink(_pipePath.c_str());
    if (mkfifo(_pipePath.c_str(), OWNER_ONLY) == 0) {
        _pipe = open(_pipePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
}

SingleInstance::~SingleInstance() {
    if (_pipe >= 0) {
        unlink(_pipePath.c_str());
        close(_pipe);
    }
    close(_lock);
}

bool SingleInstance::HandOver(std::string_view link) const {
    // One line, short enough to be written in one piece.
    if (link.size() >= PIPE_BUF || link.find('\n') != std::string_view::npos) return false;
    if (link.empty()) return true;
    const std::string line = std::string(link) + '\n';
    for (int attempt = 0; attempt < HAND_OVER_ATTEMPTS; ++attempt) {
        const int pipe = open(_pipePath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
        if (pipe >= 0) {
            const bool written = write(pipe, line.data(), line.size()) == std::ssize(line);
            close(pipe);
            return written;
        }
        std::this_thread::sleep_for(HAND_OVER_PAUSE);
    }
    return false;
}

std::vector<std::string> SingleInstance::PollLinks() {
    if (_pipe < 0) return {};
    std::array<char, PIPE_BUF> buffer{};
    if (const ssize_t count = read(_pipe, buffer.data(), buffer.size()); count > 0) {
        _unread.append(buffer.data(), static_cast<std::size_t>(count));
    }
    std::vector<std::string> links;
    for (auto end = _unread.find('\n'); end != std::string::npos; end = _unread.find('\n')) {
        links.push_back(_unread.substr(0, end));
        _unread.erase(0, end + 1);
    }
    return links;
}

}  // namespace platform

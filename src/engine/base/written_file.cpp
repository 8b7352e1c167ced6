#include "engine/base/written_file.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr int WRITING = O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;

int OpenAfresh(const std::filesystem::path& file) {
    // Taken whole, a folder too: at a name of the game's own, nothing there is the player's. Links inside it
    // are removed, not followed.
    std::error_code ignored;
    std::filesystem::remove_all(file, ignored);
    // Were anything made there meanwhile, this fails rather than write into it.
    return open(file.c_str(), WRITING | O_CREAT | O_EXCL, 0666);
}

/// The regular file at the name, or nothing. A pipe opens at once, without a reader, or fails.
int OpenRegular(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), WRITING | O_APPEND | O_NONBLOCK);
    if (descriptor < 0) return -1;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
        fcntl(descriptor, F_SETFL, O_APPEND) == 0) {
        return descriptor;
    }
    close(descriptor);
    return -1;
}

}  // namespace

WrittenFile::WrittenFile(const std::filesystem::path& file, Opening opening) {
    if (opening == Opening::Appending) _descriptor = OpenRegular(file);
    if (_descriptor < 0) _descriptor = OpenAfresh(file);
}

WrittenFile::~WrittenFile() {
    if (_descriptor >= 0) close(_descriptor);
}

bool WrittenFile::Write(std::string_view bytes) {
    while (Good() && !bytes.empty()) {
        const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            _failed = true;
            break;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return Good();
}

bool WrittenFile::Close() {
    if (_descriptor < 0) return false;
    if (fsync(_descriptor) != 0) _failed = true;
    if (close(_descriptor) != 0) _failed = true;
    _descriptor = -1;
    return !_failed;
}

bool ReplaceWholeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path written = file;
    written += ".new";
    WrittenFile fresh(written);
    // A file that was not written whole never takes the place of the old one.
    const bool whole = fresh.Write(bytes) && fresh.Close();
    std::error_code error;
    if (whole) std::filesystem::rename(written, file, error);
    if (whole && !error) return true;
    std::filesystem::remove_all(written, error);
    return false;
}

}  // namespace engine

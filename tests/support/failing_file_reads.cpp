/*
 * Stands between the game and the system's file reads, notes which path each descriptor belongs to
 * and fails the reads of one chosen path. Reads may come from several threads, so the shared state
 * is touched under the lock, while the real calls run outside it.
 */
#include "support/failing_file_reads.h"

#include <algorithm>
#include <cerrno>

FailingFileReads::FailingFileReads() {
    Install(this);
}

FailingFileReads::~FailingFileReads() {
    Install(nullptr);
}

// Files open at this moment stay known, so their next read can fail too.
void FailingFileReads::Fail(const std::filesystem::path& file, Failure failure) {
    const std::scoped_lock locked(_lock);
    _failing = file;
    _failure = failure;
    _failures = 0;
    _opened.clear();
}

bool FailingFileReads::HasFailed() const {
    const std::scoped_lock locked(_lock);
    return _failures > 0;
}

std::vector<std::filesystem::path> FailingFileReads::Opened() const {
    const std::scoped_lock locked(_lock);
    return _opened;
}

int FailingFileReads::Open(const char* path) const {
    const int file = FileReads::Open(path);
    if (file < 0) return file;
    const std::scoped_lock locked(_lock);
    const std::filesystem::path opened(path);
    _open[file] = opened;
    // The error code keeps a path that cannot be examined from throwing.
    if (std::error_code error; std::filesystem::is_regular_file(opened, error) &&
                               std::ranges::find(_opened, opened) == _opened.end()) {
        _opened.push_back(opened);
    }
    return file;
}

ssize_t FailingFileReads::Read(int file, void* buffer, std::size_t size) const {
    {
        const std::scoped_lock locked(_lock);
        const auto open = _open.find(file);
        // Paths are compared as written, without resolving links or relative parts.
        const bool failing = !_failing.empty() && open != _open.end() && open->second == _failing &&
                             (_failure == Failure::Always || _failures == 0);
        if (failing) {
            ++_failures;
            if (_failure == Failure::Short) return 0;
            errno = EIO;
            return -1;
        }
    }
    return FileReads::Read(file, buffer, size);
}

void FailingFileReads::Close(int file) const {
    {
        const std::scoped_lock locked(_lock);
        // Forgotten before it is closed: afterwards the system may give the same number to another
        // thread's file, whose entry would be lost.
        _open.erase(file);
    }
    FileReads::Close(file);
}

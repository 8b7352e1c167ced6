/*
 * Replaces the process's rename function with one that fails for a chosen source path and
 * otherwise asks the kernel directly.
 */
#include "support/failing_renames.h"

#include <cerrno>
#include <mutex>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::mutex lock;
// A single place for the whole process: a second object would take over from the first.
std::optional<std::pair<std::filesystem::path, int>> failing;

}  // namespace

FailingRenames::FailingRenames(const std::filesystem::path& file, int error) {
    const std::scoped_lock held(lock);
    failing.emplace(file, error);
}

FailingRenames::~FailingRenames() {
    const std::scoped_lock held(lock);
    failing.reset();
}

// In the place of the C library's, which the standard library's renames go through.
extern "C" int rename(const char* from, const char* to) {
    {
        const std::scoped_lock held(lock);
        if (failing && failing->first == from) {
            errno = failing->second;
            return -1;
        }
    }
    // Calling rename here would come back to this function. The system call sets errno itself when
    // it fails.
    return static_cast<int>(syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

/*
 * Reads a file completely or not at all, through the installed FileReads. ReadWholeFile opens the
 * file, lets ReadOnce collect the bytes and closes it again, starting over after an error. A
 * missing file is an answer, not an error, and is not tried again.
 */
#include "engine/base/whole_file.h"

#include <array>

#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/base/file_reads.h"

namespace engine {
namespace {

constexpr int ATTEMPTS = 3;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// The second case is a path that leads through something other than a directory.
bool MeansMissing(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

/// The bytes, or nothing with `error` set when the file is there but the read failed.
std::optional<std::string> ReadOnce(const FileReads& reads, int file, std::error_code& error) {
    struct stat status {};
    if (fstat(file, &status) != 0) {
        error = LastError();
        return std::nullopt;
    }
    // A directory or a pipe gives no bytes and no error, so ReadWholeFile returns without another
    // attempt.
    if (!S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes;
    std::array<char, 1 << 16> piece{};
    while (true) {
        const ssize_t count = reads.Read(file, piece.data(), piece.size());
        // A signal came before any data; reading again does not use up an attempt.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = LastError();
            return std::nullopt;
        }
        if (count == 0) break;
        bytes.append(piece.data(), static_cast<std::size_t>(count));
    }
    // A file of the system's own, under /proc, may give more than its size says; none gives less.
    if (bytes.size() < static_cast<std::size_t>(status.st_size)) {
        error = std::make_error_code(std::errc::io_error);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

WholeFile ReadWholeFile(const std::filesystem::path& file) {
    const FileReads& reads = FileReads::Current();
    WholeFile read;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        // The error of an earlier attempt must not make a later success look like a failure.
        read.error.clear();
        const int opened = reads.Open(file.c_str());
        if (opened < 0) {
            read.error = LastError();
            if (MeansMissing(read.error)) return {};
            continue;
        }
        read.bytes = ReadOnce(reads, opened, read.error);
        // ReadOnce has already copied errno, so closing cannot change the error that is reported.
        reads.Close(opened);
        if (!read.error) return read;
    }
    // Every attempt has failed; `error` is that of the last one.
    return read;
}

std::string UnreadableFile::Message() const {
    return fmt::format(
        "The game's file {} could not be read ({}). The game does not go on without it. Check "
        "that the file can be read, or install the game again.",
        file.string(), error.message());
}

}  // namespace engine

#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "engine/base/file_reads.h"

/// While it lives, the game's files are read through a layer over the system's that fails the reads of one
/// file as a disk does when asked: its first read, with an error or short as if the file ended there, or
/// every read of it, as a bad block would. It lists the files that were opened.
class FailingFileReads final : public engine::FileReads {
public:
    enum class Failure {
        /// The first read, once, as for an error of the disk.
        Error,
        /// The first read, once, gives no bytes, as if the file ended there.
        Short,
        /// Every read, for good.
        Always,
    };

    FailingFileReads();
    ~FailingFileReads() override;
    FailingFileReads(const FailingFileReads&) = delete;
    FailingFileReads& operator=(const FailingFileReads&) = delete;

    /// Forgets what was opened and what failed. An empty path fails nothing.
    void Fail(const std::filesystem::path& file, Failure failure = Failure::Error);
    /// Whether a read of that file has failed since.
    bool HasFailed() const;
    /// The regular files opened since, each once, in the order of their first opening, by the paths that
    /// opened them, which are the ones that Fail takes.
    std::vector<std::filesystem::path> Opened() const;

private:
    int Open(const char* path) const override;
    ssize_t Read(int file, void* buffer, std::size_t size) const override;
    void Close(int file) const override;

    mutable std::mutex _lock;
    std::filesystem::path _failing;
    Failure _failure = Failure::Error;
    mutable int _failures = 0;
    mutable std::map<int, std::filesystem::path> _open;
    mutable std::vector<std::filesystem::path> _opened;
};

#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/local/vfs_layer.h"

/// While it lives, SQLite's default file system is one that wraps the one before it and fails reads as a
/// disk does when asked: the nth read from the last call of FailRead, once, or, with `persistently`, that
/// read and every later one of the same file at the same place, as a bad block would. It does not wait for
/// the disk to keep what is written.
class FailingReads : private platform::VfsLayer {
public:
    enum class Failure {
        /// As for an error of the disk.
        Error,
        /// Fewer bytes than asked for, none, as if the file ended there.
        Short,
    };

    FailingReads() : VfsLayer("failing-reads", Place::AsTheDefault, Memory::Shared) {}

    /// With 0, no read fails.
    void FailRead(int number, Failure failure = Failure::Error, bool persistently = false);
    /// Every read of that file fails with an error, from now on, until the next call of FailRead.
    void FailEveryReadOf(const std::string& file);
    /// Since the last call of FailRead.
    int Reads() const { return _reads; }
    /// Whether the read that was to fail did.
    bool HasFailed() const { return _failed; }

private:
    int Read(const File& file, void* into, int bytes, long long offset) override;
    int Sync(const File& file, int flags) override;

    int _reads = 0;
    int _failAt = 0;
    Failure _failure = Failure::Error;
    bool _persistently = false;
    std::optional<std::pair<std::string, long long>> _badBlock;
    std::string _badFile;
    bool _failed = false;
};

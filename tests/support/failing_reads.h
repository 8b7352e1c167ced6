#pragma once

#include <string>

/// While it lives, SQLite's default file system is one that wraps the one before it and fails reads as a
/// disk does when asked: the nth read from the last call of FailRead, once, or, with `persistently`, that
/// read and every later one of the same file at the same place, as a bad block would. It does not wait for
/// the disk to keep what is written.
class FailingReads {
public:
    enum class Failure {
        /// As for an error of the disk.
        Error,
        /// Fewer bytes than asked for, none, as if the file ended there.
        Short,
    };

    FailingReads();
    ~FailingReads();
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;

    /// With 0, no read fails.
    void FailRead(int number, Failure failure = Failure::Error, bool persistently = false);
    /// Since the last call of FailRead.
    int Reads() const;
    /// Whether the read that was to fail did.
    bool HasFailed() const;
};

/*
 * Counts the reads that SQLite makes and fails those chosen by number, by place or by file; the
 * rest go to the layer beneath.
 */
#include "support/failing_reads.h"

#include <cstring>

#include <sqlite3.h>

void FailingReads::FailRead(int number, Failure failure, bool persistently) {
    _reads = 0;
    _failure = failure;
    _failAt = number;
    _persistently = persistently;
    _badBlock.reset();
    _badFile.clear();
    _failed = false;
}

void FailingReads::FailEveryReadOf(const std::string& file) {
    // Clears the earlier orders, the bad file among them, so it has to come first.
    FailRead(0);
    _badFile = file;
}

int FailingReads::Read(const File& file, void* into, int bytes, long long offset) {
    // The first read is number 1, which is why 0 chooses none.
    ++_reads;
    const bool bad = (_badBlock && _badBlock->first == file.name && _badBlock->second == offset) ||
                     (!_badFile.empty() && _badFile == file.name);
    if (_reads != _failAt && !bad) return VfsLayer::Read(file, into, bytes, offset);
    if (_persistently) _badBlock.emplace(file.name, offset);
    _failed = true;
    if (_failure == Failure::Error) return SQLITE_IOERR_READ;
    // SQLite expects the part that a short read could not fill to be zeros.
    std::memset(into, 0, bytes);
    return SQLITE_IOERR_SHORT_READ;
}

// What a test writes need not outlive the machine, and waiting for the disk would make it slow.
int FailingReads::Sync(const File&, int) {
    return SQLITE_OK;
}

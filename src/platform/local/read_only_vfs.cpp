#include "platform/local/read_only_vfs.h"

#include <string>

#include <sqlite3.h>

#include "platform/local/vfs_layer.h"

namespace platform {
namespace {

thread_local std::uint64_t failedReads = 0;
thread_local std::string lastFailedFile;

class ReadOnlyLayer final : public VfsLayer {
public:
    // No shared memory, so that every read goes through Read.
    ReadOnlyLayer() : VfsLayer("tessaly-read-only", Place::OverTheDefault, Memory::None) {}

private:
    // Opened as a database: the default file system gives a log or a journal the owner of its database.
    int Open(sqlite3_vfs* below, const char* name, sqlite3_file* file, int flags, int* outFlags) override {
        constexpr int KIND = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TRANSIENT_DB |
                             SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_SUBJOURNAL |
                             SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;
        constexpr int WRITING =
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE | SQLITE_OPEN_DELETEONCLOSE;
        if (!name) return SQLITE_CANTOPEN;
        const int readOnly =
            (flags & ~(KIND | WRITING | SQLITE_OPEN_URI)) | SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB;
        int belowFlags = 0;
        const int result = VfsLayer::Open(below, name, file, readOnly, &belowFlags);
        if (result == SQLITE_OK && outFlags) *outFlags = (flags & ~WRITING) | SQLITE_OPEN_READONLY;
        return result;
    }

    int Delete(sqlite3_vfs*, const char*, int) override { return SQLITE_IOERR_DELETE; }

    int Access(sqlite3_vfs* below, const char* name, int flags, int* result) override {
        if (flags == SQLITE_ACCESS_READWRITE) {
            *result = 0;
            return SQLITE_OK;
        }
        return VfsLayer::Access(below, name, flags, result);
    }

    int Read(const File& file, void* into, int bytes, long long offset) override {
        const int result = VfsLayer::Read(file, into, bytes, offset);
        sqlite3_int64 size = 0;
        // Short only where the file ends: SQLite reads past the end on purpose, and takes zeros for what is
        // not there.
        const bool pastTheEnd = result == SQLITE_IOERR_SHORT_READ &&
                                file.below->pMethods->xFileSize(file.below, &size) == SQLITE_OK &&
                                offset + bytes > size;
        if (result != SQLITE_OK && !pastTheEnd) {
            ++failedReads;
            lastFailedFile = file.name;
        }
        return result;
    }

    int Write(const File&, const void*, int, long long) override { return SQLITE_READONLY; }
    int Truncate(const File&, long long) override { return SQLITE_READONLY; }
    int Sync(const File&, int) override { return SQLITE_OK; }

    // Without locks: the files are only read, and a lock of a killed program's files would be in the way of
    // nobody.
    int Lock(const File&, int) override { return SQLITE_OK; }
    int Unlock(const File&, int) override { return SQLITE_OK; }
    int CheckReservedLock(const File&, int* reserved) override {
        *reserved = 0;
        return SQLITE_OK;
    }

    // A size hint or a chunk size would make the real file grow.
    int FileControl(const File&, int, void*) override { return SQLITE_NOTFOUND; }
};

}  // namespace

const char* ReadOnlyVfs() {
    static ReadOnlyLayer layer;
    return layer.Name();
}

std::uint64_t FailedReadOnlyReads() {
    return failedReads;
}

const std::string& LastFailedReadOnlyFile() {
    return lastFailedFile;
}

}  // namespace platform

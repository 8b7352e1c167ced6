#include "platform/local/read_only_vfs.h"

#include <mutex>

#include <sqlite3.h>

namespace platform {
namespace {

constexpr const char* NAME = "tessaly-read-only";

thread_local std::uint64_t failedReads = 0;

struct ReadOnlyFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<ReadOnlyFile*>(file)->real;
}

int Close(sqlite3_file* file) {
    sqlite3_file* real = Real(file);
    const int result = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    sqlite3_free(real);
    return result;
}

int Read(sqlite3_file* file, void* into, int bytes, sqlite3_int64 offset) {
    sqlite3_file* real = Real(file);
    const int result = real->pMethods->xRead(real, into, bytes, offset);
    sqlite3_int64 size = 0;
    // Short only where the file ends: SQLite reads past the end on purpose, and takes zeros for what is not
    // there.
    const bool pastTheEnd = result == SQLITE_IOERR_SHORT_READ &&
                            real->pMethods->xFileSize(real, &size) == SQLITE_OK && offset + bytes > size;
    if (result != SQLITE_OK && !pastTheEnd) ++failedReads;
    return result;
}

int Write(sqlite3_file*, const void*, int, sqlite3_int64) {
    return SQLITE_READONLY;
}

int Truncate(sqlite3_file*, sqlite3_int64) {
    return SQLITE_READONLY;
}

int Sync(sqlite3_file*, int) {
    return SQLITE_OK;
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    sqlite3_file* real = Real(file);
    return real->pMethods->xFileSize(real, size);
}

// Without locks: the files are only read, and a lock of a killed program's files would be in the way of
// nobody.
int Lock(sqlite3_file*, int) {
    return SQLITE_OK;
}

int CheckReservedLock(sqlite3_file*, int* reserved) {
    *reserved = 0;
    return SQLITE_OK;
}

// A size hint or a chunk size would make the real file grow.
int FileControl(sqlite3_file*, int, void*) {
    return SQLITE_NOTFOUND;
}

int SectorSize(sqlite3_file* file) {
    sqlite3_file* real = Real(file);
    return real->pMethods->xSectorSize(real);
}

int DeviceCharacteristics(sqlite3_file* file) {
    sqlite3_file* real = Real(file);
    return real->pMethods->xDeviceCharacteristics(real);
}

// Version 1: no shared memory and no mapping, so that every read goes through Read.
constexpr sqlite3_io_methods METHODS{.iVersion = 1,
                                     .xClose = Close,
                                     .xRead = Read,
                                     .xWrite = Write,
                                     .xTruncate = Truncate,
                                     .xSync = Sync,
                                     .xFileSize = FileSize,
                                     .xLock = Lock,
                                     .xUnlock = Lock,
                                     .xCheckReservedLock = CheckReservedLock,
                                     .xFileControl = FileControl,
                                     .xSectorSize = SectorSize,
                                     .xDeviceCharacteristics = DeviceCharacteristics};

sqlite3_vfs* Default() {
    return sqlite3_vfs_find(nullptr);
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_vfs* real = Default();
    auto* opened = reinterpret_cast<ReadOnlyFile*>(file);
    opened->base.pMethods = nullptr;
    opened->real = static_cast<sqlite3_file*>(sqlite3_malloc(real->szOsFile));
    if (!opened->real) return SQLITE_NOMEM;
    opened->real->pMethods = nullptr;
    constexpr int KIND = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TRANSIENT_DB |
                         SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_SUBJOURNAL |
                         SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL;
    constexpr int WRITING =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXCLUSIVE | SQLITE_OPEN_DELETEONCLOSE;
    // Opened as a database: the default file system gives a log or a journal the owner of its database.
    const int readOnly =
        (flags & ~(KIND | WRITING | SQLITE_OPEN_URI)) | SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB;
    int realFlags = 0;
    const int result = name ? real->xOpen(real, name, opened->real, readOnly, &realFlags) : SQLITE_CANTOPEN;
    if (result != SQLITE_OK) {
        if (opened->real->pMethods) opened->real->pMethods->xClose(opened->real);
        sqlite3_free(opened->real);
        return result;
    }
    if (outFlags) *outFlags = (flags & ~WRITING) | SQLITE_OPEN_READONLY;
    opened->base.pMethods = &METHODS;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char*, int) {
    return SQLITE_IOERR_DELETE;
}

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    if (flags == SQLITE_ACCESS_READWRITE) {
        *result = 0;
        return SQLITE_OK;
    }
    return Default()->xAccess(Default(), name, flags, result);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return Default()->xFullPathname(Default(), name, size, out);
}

int Randomness(sqlite3_vfs*, int bytes, char* out) {
    return Default()->xRandomness(Default(), bytes, out);
}

int Sleep(sqlite3_vfs*, int microseconds) {
    return Default()->xSleep(Default(), microseconds);
}

int CurrentTime(sqlite3_vfs*, double* now) {
    return Default()->xCurrentTime(Default(), now);
}

int LastError(sqlite3_vfs*, int size, char* out) {
    return Default()->xGetLastError(Default(), size, out);
}

sqlite3_vfs& Registered() {
    static sqlite3_vfs vfs{.iVersion = 1,
                           .szOsFile = sizeof(ReadOnlyFile),
                           .mxPathname = 1024,
                           .zName = NAME,
                           .xOpen = Open,
                           .xDelete = Delete,
                           .xAccess = Access,
                           .xFullPathname = FullPathname,
                           .xRandomness = Randomness,
                           .xSleep = Sleep,
                           .xCurrentTime = CurrentTime,
                           .xGetLastError = LastError};
    static std::once_flag once;
    std::call_once(once, [] {
        vfs.mxPathname = Default()->mxPathname;
        sqlite3_vfs_register(&vfs, 0);
    });
    return vfs;
}

}  // namespace

const char* ReadOnlyVfs() {
    return Registered().zName;
}

std::uint64_t FailedReadOnlyReads() {
    return failedReads;
}

}  // namespace platform

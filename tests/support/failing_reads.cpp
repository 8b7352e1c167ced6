#include "support/failing_reads.h"

#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include <sqlite3.h>

namespace {

struct Failing {
    sqlite3_vfs* real = nullptr;
    int reads = 0;
    int failAt = 0;
    FailingReads::Failure failure = FailingReads::Failure::Error;
    bool persistently = false;
    std::optional<std::pair<std::string, sqlite3_int64>> badBlock;
    bool failed = false;
};

Failing state;

struct File {
    sqlite3_file base;
    sqlite3_file* real;
    std::string* name;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

int Close(sqlite3_file* file) {
    auto* wrapped = reinterpret_cast<File*>(file);
    const int result = wrapped->real->pMethods->xClose(wrapped->real);
    sqlite3_free(wrapped->real);
    delete wrapped->name;
    return result;
}

int Read(sqlite3_file* file, void* into, int bytes, sqlite3_int64 offset) {
    const std::string& name = *reinterpret_cast<File*>(file)->name;
    ++state.reads;
    const bool bad = state.badBlock && *state.badBlock == std::pair(name, offset);
    if (state.reads == state.failAt || bad) {
        if (state.persistently) state.badBlock.emplace(name, offset);
        state.failed = true;
        if (state.failure == FailingReads::Failure::Error) return SQLITE_IOERR_READ;
        std::memset(into, 0, bytes);
        return SQLITE_IOERR_SHORT_READ;
    }
    return Real(file)->pMethods->xRead(Real(file), into, bytes, offset);
}

int Write(sqlite3_file* file, const void* from, int bytes, sqlite3_int64 offset) {
    return Real(file)->pMethods->xWrite(Real(file), from, bytes, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
// What a test writes need not outlive the machine, and waiting for the disk would make it slow.
int Sync(sqlite3_file*, int) {
    return SQLITE_OK;
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), reserved);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}
int ShmMap(sqlite3_file* file, int region, int bytes, int extend, void volatile** memory) {
    return Real(file)->pMethods->xShmMap(Real(file), region, bytes, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) {
    Real(file)->pMethods->xShmBarrier(Real(file));
}
int ShmUnmap(sqlite3_file* file, int deleting) {
    return Real(file)->pMethods->xShmUnmap(Real(file), deleting);
}

// Version 2: with shared memory, and without mapping the file, so that every read comes through Read.
constexpr sqlite3_io_methods METHODS{.iVersion = 2,
                                     .xClose = Close,
                                     .xRead = Read,
                                     .xWrite = Write,
                                     .xTruncate = Truncate,
                                     .xSync = Sync,
                                     .xFileSize = FileSize,
                                     .xLock = Lock,
                                     .xUnlock = Unlock,
                                     .xCheckReservedLock = CheckReservedLock,
                                     .xFileControl = FileControl,
                                     .xSectorSize = SectorSize,
                                     .xDeviceCharacteristics = DeviceCharacteristics,
                                     .xShmMap = ShmMap,
                                     .xShmLock = ShmLock,
                                     .xShmBarrier = ShmBarrier,
                                     .xShmUnmap = ShmUnmap};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<File*>(file);
    wrapped->base.pMethods = nullptr;
    wrapped->real = static_cast<sqlite3_file*>(sqlite3_malloc(state.real->szOsFile));
    if (!wrapped->real) return SQLITE_NOMEM;
    std::memset(wrapped->real, 0, state.real->szOsFile);
    const int result = state.real->xOpen(state.real, name, wrapped->real, flags, outFlags);
    if (result != SQLITE_OK) {
        if (wrapped->real->pMethods) wrapped->real->pMethods->xClose(wrapped->real);
        sqlite3_free(wrapped->real);
        return result;
    }
    wrapped->name = new std::string(name ? name : "");
    wrapped->base.pMethods = &METHODS;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int sync) {
    return state.real->xDelete(state.real, name, sync);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return state.real->xAccess(state.real, name, flags, result);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return state.real->xFullPathname(state.real, name, size, out);
}
int Randomness(sqlite3_vfs*, int bytes, char* out) {
    return state.real->xRandomness(state.real, bytes, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return state.real->xSleep(state.real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* now) {
    return state.real->xCurrentTime(state.real, now);
}
int LastError(sqlite3_vfs*, int size, char* out) {
    return state.real->xGetLastError(state.real, size, out);
}

sqlite3_vfs vfs{.iVersion = 1,
                .szOsFile = sizeof(File),
                .mxPathname = 1024,
                .zName = "failing-reads",
                .xOpen = Open,
                .xDelete = Delete,
                .xAccess = Access,
                .xFullPathname = FullPathname,
                .xRandomness = Randomness,
                .xSleep = Sleep,
                .xCurrentTime = CurrentTime,
                .xGetLastError = LastError};

}  // namespace

FailingReads::FailingReads() {
    if (state.real) throw std::logic_error("only one FailingReads at a time");
    state = Failing{.real = sqlite3_vfs_find(nullptr)};
    vfs.mxPathname = state.real->mxPathname;
    sqlite3_vfs_register(&vfs, 1);
}

FailingReads::~FailingReads() {
    sqlite3_vfs_register(state.real, 1);
    sqlite3_vfs_unregister(&vfs);
    state = Failing{};
}

void FailingReads::FailRead(int number, Failure failure, bool persistently) {
    state.reads = 0;
    state.failure = failure;
    state.failAt = number;
    state.persistently = persistently;
    state.badBlock.reset();
    state.failed = false;
}

int FailingReads::Reads() const {
    return state.reads;
}

bool FailingReads::HasFailed() const {
    return state.failed;
}

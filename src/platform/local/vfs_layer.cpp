/*
 * Puts a VfsLayer between SQLite and another file system. SQLite calls the static functions of
 * VfsLayerCalls, which recover the layer from pAppData or, for an open file, from its LayeredFile.
 * Some calls then go through a virtual method that a layer can override, the rest straight to the
 * file system or file below. Open sets up the link between the two files and Close takes it down.
 * The registration and each open file point back at the layer, so it must outlive the connections
 * that use it.
 */
#include "platform/local/vfs_layer.h"

#include <cstring>
#include <type_traits>

#include <sqlite3.h>

namespace platform {

// The header does without sqlite3.h and spells offsets and sizes as long long; this holds the
// overrides' parameters to the very type that SQLite passes.
static_assert(std::is_same_v<sqlite3_int64, long long>);

namespace {

// The memory that SQLite holds as its sqlite3_file. The base has to stay first, so that a pointer
// to it is also one to the whole. The handle below is allocated apart, because its size depends on
// the file system found at the open, while szOsFile is fixed when the layer is registered: four
// pointers, so 32 bytes on a 64-bit platform.
struct LayeredFile {
    sqlite3_file base;
    VfsLayer* layer;
    sqlite3_file* below;
    const char* name;
};

LayeredFile& Layered(sqlite3_file* file) {
    return *reinterpret_cast<LayeredFile*>(file);
}

}  // namespace

// SQLite's entry points, each of which finds the layer and its file.
struct VfsLayerCalls {
    static VfsLayer& Of(sqlite3_vfs* vfs) { return *static_cast<VfsLayer*>(vfs->pAppData); }
    static VfsLayer::File Of(sqlite3_file* file) { return {Layered(file).below, Layered(file).name}; }
    static VfsLayer& LayerOf(sqlite3_file* file) { return *Layered(file).layer; }
    static sqlite3_file* Below(sqlite3_file* file) { return Layered(file).below; }

    // SQLite owns the LayeredFile, this code the handle below, which is freed even when its xClose
    // reports an error. Its methods are null if a layer's Open succeeded without opening anything
    // below.
    static int Close(sqlite3_file* file) {
        sqlite3_file* below = Below(file);
        const int result = below->pMethods ? below->pMethods->xClose(below) : SQLITE_OK;
        sqlite3_free(below);
        return result;
    }
    static int Read(sqlite3_file* file, void* into, int bytes, sqlite3_int64 offset) {
        return LayerOf(file).Read(Of(file), into, bytes, offset);
    }
    static int Write(sqlite3_file* file, const void* from, int bytes, sqlite3_int64 offset) {
        return LayerOf(file).Write(Of(file), from, bytes, offset);
    }
    static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
        return LayerOf(file).Truncate(Of(file), size);
    }
    static int Sync(sqlite3_file* file, int flags) { return LayerOf(file).Sync(Of(file), flags); }
    // Goes straight to the file below, so a layer has no say in the size that SQLite sees.
    static int FileSize(sqlite3_file* file, sqlite3_int64* size) {
        return Below(file)->pMethods->xFileSize(Below(file), size);
    }
    static int Lock(sqlite3_file* file, int level) { return LayerOf(file).Lock(Of(file), level); }
    static int Unlock(sqlite3_file* file, int level) { return LayerOf(file).Unlock(Of(file), level); }
    static int CheckReservedLock(sqlite3_file* file, int* reserved) {
        return LayerOf(file).CheckReservedLock(Of(file), reserved);
    }
    static int FileControl(sqlite3_file* file, int operation, void* argument) {
        return LayerOf(file).FileControl(Of(file), operation, argument);
    }
    static int SectorSize(sqlite3_file* file) { return Below(file)->pMethods->xSectorSize(Below(file)); }
    static int DeviceCharacteristics(sqlite3_file* file) {
        return Below(file)->pMethods->xDeviceCharacteristics(Below(file));
    }
    // The four shared memory calls are reached only for files opened with Memory::Shared, as
    // WITHOUT_MEMORY leaves their pointers null.
    static int ShmMap(sqlite3_file* file, int region, int bytes, int extend, void volatile** memory) {
        return Below(file)->pMethods->xShmMap(Below(file), region, bytes, extend, memory);
    }
    static int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
        return Below(file)->pMethods->xShmLock(Below(file), offset, count, flags);
    }
    static void ShmBarrier(sqlite3_file* file) { Below(file)->pMethods->xShmBarrier(Below(file)); }
    static int ShmUnmap(sqlite3_file* file, int deleting) {
        return Below(file)->pMethods->xShmUnmap(Below(file), deleting);
    }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static int Delete(sqlite3_vfs* vfs, const char* name, int sync) {
        return Of(vfs).Delete(Of(vfs).Below(), name, sync);
    }
    static int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
        return Of(vfs).Access(Of(vfs).Below(), name, flags, result);
    }
    static int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
        sqlite3_vfs* below = Of(vfs).Below();
        return below->xFullPathname(below, name, size, out);
    }
    static int Randomness(sqlite3_vfs* vfs, int bytes, char* out) {
        sqlite3_vfs* below = Of(vfs).Below();
        return below->xRandomness(below, bytes, out);
    }
    static int Sleep(sqlite3_vfs* vfs, int microseconds) {
        sqlite3_vfs* below = Of(vfs).Below();
        return below->xSleep(below, microseconds);
    }
    static int CurrentTime(sqlite3_vfs* vfs, double* now) {
        sqlite3_vfs* below = Of(vfs).Below();
        return below->xCurrentTime(below, now);
    }
    static int LastError(sqlite3_vfs* vfs, int size, char* out) {
        sqlite3_vfs* below = Of(vfs).Below();
        return below->xGetLastError(below, size, out);
    }
};

namespace {

// Version 1 has no shared memory, and neither version maps the file.
constexpr sqlite3_io_methods Methods(int version) {
    using Calls = VfsLayerCalls;
    return {.iVersion = version,
            .xClose = Calls::Close,
            .xRead = Calls::Read,
            .xWrite = Calls::Write,
            .xTruncate = Calls::Truncate,
            .xSync = Calls::Sync,
            .xFileSize = Calls::FileSize,
            .xLock = Calls::Lock,
            .xUnlock = Calls::Unlock,
            .xCheckReservedLock = Calls::CheckReservedLock,
            .xFileControl = Calls::FileControl,
            .xSectorSize = Calls::SectorSize,
            .xDeviceCharacteristics = Calls::DeviceCharacteristics,
            .xShmMap = version >= 2 ? Calls::ShmMap : nullptr,
            .xShmLock = version >= 2 ? Calls::ShmLock : nullptr,
            .xShmBarrier = version >= 2 ? Calls::ShmBarrier : nullptr,
            .xShmUnmap = version >= 2 ? Calls::ShmUnmap : nullptr};
}

constexpr sqlite3_io_methods WITHOUT_MEMORY = Methods(1);
constexpr sqlite3_io_methods WITH_MEMORY = Methods(2);

}  // namespace

// SQLite calls xClose even after a failed xOpen if pMethods is set. It is therefore null from the
// start and filled in last, and each failure cleans up here by itself.
int VfsLayerCalls::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    VfsLayer& layer = Of(vfs);
    // Looked up once, so that the size allocated and the xOpen called belong to the same file
    // system.
    sqlite3_vfs* below = layer.Below();
    LayeredFile& opened = Layered(file);
    opened.base.pMethods = nullptr;
    opened.below = static_cast<sqlite3_file*>(sqlite3_malloc(below->szOsFile));
    if (!opened.below) return SQLITE_NOMEM;
    // An open can fail before it sets pMethods; zeroed memory makes that show as null in the check
    // after it.
    std::memset(opened.below, 0, below->szOsFile);
    const int result = layer.Open(below, name, opened.below, flags, outFlags);
    if (result != SQLITE_OK) {
        // SQLite sees only the null methods of the outer file, so a handle that the failed open
        // left with methods has to be closed here.
        if (opened.below->pMethods) opened.below->pMethods->xClose(opened.below);
        sqlite3_free(opened.below);
        return result;
    }
    opened.layer = &layer;
    // Only the pointer is kept. Null becomes "" so that an override can compare names without a
    // null check.
    opened.name = name ? name : "";
    opened.base.pMethods = layer._memory == VfsLayer::Memory::Shared ? &WITH_MEMORY : &WITHOUT_MEMORY;
    return SQLITE_OK;
}

// The initialisers rely on the order of the members: _replaced must be found before _vfs takes
// mxPathname from it. The name is kept as a pointer and has to outlive the layer. With version 1,
// SQLite takes the time from xCurrentTime and looks for no later entries.
VfsLayer::VfsLayer(const char* name, Place place, Memory memory)
    : _place(place),
      _memory(memory),
      _replaced(sqlite3_vfs_find(nullptr)),
      _vfs(std::make_unique<sqlite3_vfs>(sqlite3_vfs{.iVersion = 1,
                                                     .szOsFile = sizeof(LayeredFile),
                                                     .mxPathname = _replaced->mxPathname,
                                                     .zName = name,
                                                     .pAppData = this,
                                                     .xOpen = VfsLayerCalls::Open,
                                                     .xDelete = VfsLayerCalls::Delete,
                                                     .xAccess = VfsLayerCalls::Access,
                                                     .xFullPathname = VfsLayerCalls::FullPathname,
                                                     .xRandomness = VfsLayerCalls::Randomness,
                                                     .xSleep = VfsLayerCalls::Sleep,
                                                     .xCurrentTime = VfsLayerCalls::CurrentTime,
                                                     .xGetLastError = VfsLayerCalls::LastError})) {
    sqlite3_vfs_register(_vfs.get(), place == Place::AsTheDefault ? 1 : 0);
}

// The old default is put back first, so that SQLite does not pick another from its list when this
// one goes. Layers stacked as defaults must go in reverse order, since the later one's _replaced
// points at the earlier one's _vfs.
VfsLayer::~VfsLayer() {
    if (_place == Place::AsTheDefault) sqlite3_vfs_register(_replaced, 1);
    sqlite3_vfs_unregister(_vfs.get());
}

const char* VfsLayer::Name() const {
    return _vfs->zName;
}

// Say a layer over the default is built first, and one as the default after it: the first then
// opens its files through the second, which goes on to the original default. Files that are
// already open keep the handle they got.
sqlite3_vfs* VfsLayer::Below() const {
    return _place == Place::AsTheDefault ? _replaced : sqlite3_vfs_find(nullptr);
}

// The file is the bare handle, allocated for the file system in below, so an override has to open
// it with that one.
int VfsLayer::Open(sqlite3_vfs* below, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    return below->xOpen(below, name, file, flags, outFlags);
}

int VfsLayer::Delete(sqlite3_vfs* below, const char* name, int sync) {
    return below->xDelete(below, name, sync);
}

int VfsLayer::Access(sqlite3_vfs* below, const char* name, int flags, int* result) {
    return below->xAccess(below, name, flags, result);
}

int VfsLayer::Read(const File& file, void* into, int bytes, long long offset) {
    return file.below->pMethods->xRead(file.below, into, bytes, offset);
}

int VfsLayer::Write(const File& file, const void* from, int bytes, long long offset) {
    return file.below->pMethods->xWrite(file.below, from, bytes, offset);
}

int VfsLayer::Truncate(const File& file, long long size) {
    return file.below->pMethods->xTruncate(file.below, size);
}

int VfsLayer::Sync(const File& file, int flags) {
    return file.below->pMethods->xSync(file.below, flags);
}

int VfsLayer::Lock(const File& file, int level) {
    return file.below->pMethods->xLock(file.below, level);
}

int VfsLayer::Unlock(const File& file, int level) {
    return file.below->pMethods->xUnlock(file.below, level);
}

int VfsLayer::CheckReservedLock(const File& file, int* reserved) {
    return file.below->pMethods->xCheckReservedLock(file.below, reserved);
}

int VfsLayer::FileControl(const File& file, int operation, void* argument) {
    return file.below->pMethods->xFileControl(file.below, operation, argument);
}

}  // namespace platform

#pragma once

#include <memory>

struct sqlite3_file;
struct sqlite3_vfs;

namespace platform {

/// A SQLite file system over another, which hands every call on to the one below as it is, but for those
/// that a layer changes. It is registered with SQLite, under its name, while it lives. It never maps a
/// file, so that every read goes through Read.
class VfsLayer {
public:
    enum class Place {
        /// Beside the default: over whichever file system is the default at each call, so that a layer made
        /// the default later is below it too.
        OverTheDefault,
        /// As the default, over the one that was the default before, which is the default again once this
        /// one is gone.
        AsTheDefault,
    };
    enum class Memory {
        /// The shared memory of the files below is passed on.
        Shared,
        /// None: SQLite then reads a log only in exclusive locking mode, keeping its index in its own memory.
        None,
    };

    VfsLayer(const char* name, Place place, Memory memory);
    virtual ~VfsLayer();
    VfsLayer(const VfsLayer&) = delete;
    VfsLayer& operator=(const VfsLayer&) = delete;

    const char* Name() const;

protected:
    /// A file opened through the layer: the file below, and its name, which SQLite keeps until the close
    /// ("" for a temporary file).
    struct File {
        sqlite3_file* below;
        const char* name;
    };

    // Each hands the call on to the file system or the file below.
    virtual int Open(sqlite3_vfs* below, const char* name, sqlite3_file* file, int flags, int* outFlags);
    virtual int Delete(sqlite3_vfs* below, const char* name, int sync);
    virtual int Access(sqlite3_vfs* below, const char* name, int flags, int* result);
    virtual int Read(const File& file, void* into, int bytes, long long offset);
    virtual int Write(const File& file, const void* from, int bytes, long long offset);
    virtual int Truncate(const File& file, long long size);
    virtual int Sync(const File& file, int flags);
    virtual int Lock(const File& file, int level);
    virtual int Unlock(const File& file, int level);
    virtual int CheckReservedLock(const File& file, int* reserved);
    virtual int FileControl(const File& file, int operation, void* argument);

private:
    friend struct VfsLayerCalls;

    sqlite3_vfs* Below() const;

    Place _place;
    Memory _memory;
    /// The default before this one, for a layer in its place.
    sqlite3_vfs* _replaced = nullptr;
    std::unique_ptr<sqlite3_vfs> _vfs;
};

}  // namespace platform

#pragma once

#include <cstddef>

#include <sys/types.h>

namespace engine {

/// The calls that read a file, as the system answers them: -1 and errno when one fails. A test puts a layer
/// of its own in their place to have the disk fail, as SQLite lets it do with its file system.
class FileReads {
public:
    virtual ~FileReads() = default;

    /// For reading; it never waits for a writer, as a pipe would have it do.
    virtual int Open(const char* path) const;
    virtual ssize_t Read(int file, void* buffer, std::size_t size) const;
    virtual void Close(int file) const;

    /// Whichever reads the process's files now.
    static const FileReads& Current();
    /// Null gives the system's back. The layer outlives its use.
    static void Install(const FileReads* layer);
};

}  // namespace engine

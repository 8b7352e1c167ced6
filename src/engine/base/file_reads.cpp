/*
 * Passes open, read and close straight to the system until Install puts another layer in front;
 * the shared pointer is never null, so Current can dereference it unchecked.
 */
#include "engine/base/file_reads.h"

#include <atomic>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

const FileReads SYSTEM{};
// Files are read on more than one thread.
std::atomic<const FileReads*> installed{&SYSTEM};

}  // namespace

int FileReads::Open(const char* path) const {
    // O_CLOEXEC keeps the file from leaking into programs this process starts.
    return open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

ssize_t FileReads::Read(int file, void* buffer, std::size_t size) const {
    return read(file, buffer, size);
}

void FileReads::Close(int file) const {
    close(file);
}

const FileReads& FileReads::Current() {
    return *installed.load();
}

void FileReads::Install(const FileReads* layer) {
    installed = layer ? layer : &SYSTEM;
}

}  // namespace engine

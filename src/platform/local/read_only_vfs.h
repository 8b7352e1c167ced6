#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// The name of a SQLite file system that opens every file for reading alone, takes no locks and writes,
/// deletes or makes nothing, whoever runs it: each file is read through the default file system, opened as
/// a plain database file so that nothing changes its owner. A log is read only in exclusive locking mode,
/// which keeps its index in memory.
const char* ReadOnlyVfs();

/// Reads through that file system on this thread that failed, or came back short before the file's end.
std::uint64_t FailedReadOnlyReads();

/// The file of the last of those reads, by the name that SQLite gave it.
const std::string& LastFailedReadOnlyFile();

}  // namespace platform

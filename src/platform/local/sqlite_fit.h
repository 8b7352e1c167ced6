#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace platform {

enum class StoreFit {
    /// A sound SQLite database made by some of the statements, or by none, and SQLite's own tables; an
    /// empty file, or none at all with nothing beside it.
    Fits,
    /// Not a database, damaged, holding another table, or a log, an index or a journal that SQLite would
    /// drop, such as one without its file.
    DoesNotFit,
    /// The file could not be read, or a read failed on the way, which says nothing about what it holds.
    Unknown,
};

/// Whether the file is the store that these statements make, given as SQLite keeps them ("CREATE TABLE
/// name (...)", without "IF NOT EXISTS"), together with its write-ahead log.
///
/// It opens nothing for writing and makes nothing beside it: the log is read with the index that SQLite
/// keeps for it held in memory, and without locks, so that a killed program's files stay as they were.
/// When it cannot tell, `unreadable` is set to the file that could not be read or looked at.
StoreFit JudgeStoreFile(const std::filesystem::path& file, std::span<const std::string_view> statements,
                        std::filesystem::path* unreadable = nullptr);

}  // namespace platform

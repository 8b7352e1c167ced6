#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace platform {

/// Whether the file is certainly not a sound SQLite database made by these statements alone, given as SQLite
/// keeps them ("CREATE TABLE name (...)", without "IF NOT EXISTS"): not a database, damaged, or holding
/// another table. A database made by some of them, or by none, holds nothing else; so does a missing file.
/// False as well when the file cannot be read at all, which says nothing about what it holds.
///
/// It writes nothing to the file and nothing beside it. A write-ahead log beside it is read from a copy
/// made elsewhere, since SQLite reads one only where it can also keep an index file.
bool HoldsSomethingElse(const std::filesystem::path& file, std::span<const std::string_view> statements);

}  // namespace platform

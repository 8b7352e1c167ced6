#pragma once

#include <filesystem>
#include <string_view>

/// Makes a SQLite database at `file` by these statements, as another program would. With `killed`, the
/// program keeps a write-ahead log, and the file, the log and its index are copied as a kill leaves them:
/// everything the statements made is in the log alone.
void WriteDatabase(const std::filesystem::path& file, std::string_view statements, bool killed = false);

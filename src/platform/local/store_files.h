#pragma once

#include <array>
#include <span>
#include <string_view>

namespace platform {

/// The ends of the names of a store's files: the files beside it that SQLite keeps, then the store itself,
/// in the order in which they are set aside.
inline constexpr std::array<std::string_view, 4> STORE_FILE_ENDS{"-wal", "-shm", "-journal", ""};

/// The files beside the store: its log, the log's index and its journal.
inline constexpr std::span<const std::string_view, 3> STORE_COMPANIONS =
    std::span(STORE_FILE_ENDS).first<3>();

}  // namespace platform

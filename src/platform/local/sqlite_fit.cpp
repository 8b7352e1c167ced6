#include "platform/local/sqlite_fit.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <system_error>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "platform/local/read_only_vfs.h"
#include "platform/local/store_files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Tables that SQLite makes itself, when ANALYZE runs or a key counts up on its own.
constexpr std::array<std::string_view, 5> SQLITE_TABLES{"sqlite_stat1", "sqlite_stat2", "sqlite_stat3",
                                                        "sqlite_stat4", "sqlite_sequence"};

// In a URI file name these would end the path or start an escape.
std::string UriPath(const fs::path& file) {
    std::string uri = "file:";
    for (const char letter : file.string()) {
        if (letter == '%')
            uri += "%25";
        else if (letter == '?')
            uri += "%3f";
        else if (letter == '#')
            uri += "%23";
        else
            uri += letter;
    }
    return uri;
}

// Whether something is there, by that name; nothing when that cannot be told.
std::optional<bool> IsThere(const fs::path& file) {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(file, error).type();
    if (type == fs::file_type::not_found) return false;
    if (error) return std::nullopt;
    return true;
}

// Whether a file is there that holds any byte; nothing when that cannot be told.
std::optional<bool> HasBytes(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return false;
    if (error) return std::nullopt;
    if (!fs::is_regular_file(status)) return false;
    const auto bytes = fs::file_size(file, error);
    if (error) return std::nullopt;
    return bytes > 0;
}

bool HoldsOnlyTheStore(SQLite::Database& database, std::span<const std::string_view> statements) {
    SQLite::Statement check(database, "PRAGMA quick_check(1)");
    if (!check.executeStep() || check.getColumn(0).getString() != "ok") return false;
    SQLite::Statement objects(database, "SELECT type, name, sql FROM sqlite_master");
    while (objects.executeStep()) {
        const std::string type = objects.getColumn(0).getString();
        const std::string name = objects.getColumn(1).getString();
        const SQLite::Column sql = objects.getColumn(2);
        // The index that SQLite makes for a table's key has no statement of its own.
        const bool keyIndex = type == "index" && sql.isNull();
        const bool sqliteTable =
            type == "table" && std::ranges::find(SQLITE_TABLES, name) != SQLITE_TABLES.end();
        const bool ownTable = type == "table" && !sql.isNull() &&
                              std::ranges::find(statements, sql.getString()) != statements.end();
        if (!keyIndex && !sqliteTable && !ownTable) return false;
    }
    return true;
}

// Immutable: no journal and no write-ahead log.
SQLite::Database OpenAlone(const fs::path& file) {
    return {UriPath(file) + "?immutable=1&vfs=" + ReadOnlyVfs(), SQLite::OPEN_READONLY | SQLite::OPEN_URI};
}

// With its log, which in exclusive mode SQLite reads with its index in memory instead of in a file beside
// it; with no checkpoint at the close.
SQLite::Database OpenWithLog(const fs::path& file) {
    SQLite::Database database(UriPath(file) + "?mode=ro&vfs=" + ReadOnlyVfs(),
                              SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.exec("PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

StoreFit JudgeDatabase(const fs::path& file, bool logged, std::span<const std::string_view> statements) {
    try {
        SQLite::Database database = logged ? OpenWithLog(file) : OpenAlone(file);
        return HoldsOnlyTheStore(database, statements) ? StoreFit::Fits : StoreFit::DoesNotFit;
    } catch (const SQLite::Exception& failure) {
        const int code = failure.getErrorCode();
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? StoreFit::DoesNotFit : StoreFit::Unknown;
    }
}

}  // namespace

StoreFit JudgeStoreFile(const fs::path& file, std::span<const std::string_view> statements,
                        fs::path* unreadable) {
    const auto unknown = [&](const fs::path& unread) {
        if (unreadable) *unreadable = unread;
        return StoreFit::Unknown;
    };
    const fs::path log = file.string() + "-wal";
    const fs::path journal = file.string() + "-journal";
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) {
        // What is beside a missing file would be dropped by SQLite as it makes a new one.
        bool companionFound = false;
        for (const std::string_view end : STORE_COMPANIONS) {
            const fs::path companion = file.string() + std::string(end);
            const std::optional<bool> found = IsThere(companion);
            if (!found) return unknown(companion);
            companionFound = companionFound || *found;
        }
        return companionFound ? StoreFit::DoesNotFit : StoreFit::Fits;
    }
    if (error) return unknown(file);
    if (!fs::is_regular_file(status)) return StoreFit::DoesNotFit;
    const std::optional<bool> logged = HasBytes(log);
    const std::optional<bool> journaled = HasBytes(journal);
    const auto bytes = fs::file_size(file, error);
    if (!logged) return unknown(log);
    if (!journaled) return unknown(journal);
    if (error) return unknown(file);
    // SQLite deletes the log of an empty database, and with it what the log holds.
    if (bytes == 0) return *logged ? StoreFit::DoesNotFit : StoreFit::Fits;
    // Not a state that the store leaves, and SQLite would want to roll the journal back on reading.
    if (*logged && *journaled) return StoreFit::DoesNotFit;
    // A read that failed may look to SQLite like damage: the file may be sound all the same.
    const std::uint64_t failedBefore = FailedReadOnlyReads();
    const StoreFit fit = JudgeDatabase(file, *logged, statements);
    if (FailedReadOnlyReads() != failedBefore) return unknown(LastFailedReadOnlyFile());
    return fit == StoreFit::Unknown ? unknown(file) : fit;
}

}  // namespace platform

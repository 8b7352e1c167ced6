#include "platform/local/sqlite_fit.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// A folder of its own among the temporary files, gone with its contents when this is.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "tessaly-store-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            throw fs::filesystem_error("cannot make a folder", pattern,
                                       std::error_code(errno, std::generic_category()));
        }
        _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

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

bool HoldsSomethingElse(SQLite::Database& database, std::span<const std::string_view> statements) {
    SQLite::Statement check(database, "PRAGMA quick_check(1)");
    if (!check.executeStep() || check.getColumn(0).getString() != "ok") return true;
    SQLite::Statement objects(database, "SELECT type, sql FROM sqlite_master");
    while (objects.executeStep()) {
        const std::string type = objects.getColumn(0).getString();
        const SQLite::Column sql = objects.getColumn(1);
        // The index that SQLite makes for a table's key has no statement of its own.
        const bool keyIndex = type == "index" && sql.isNull();
        const bool ownTable = type == "table" && !sql.isNull() &&
                              std::ranges::find(statements, sql.getString()) != statements.end();
        if (!keyIndex && !ownTable) return true;
    }
    return false;
}

// Immutable: no lock, no journal, and no write-ahead log either, which is read from a copy when there is one.
bool FileHoldsSomethingElse(const fs::path& file, std::span<const std::string_view> statements) {
    SQLite::Database database(UriPath(file) + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI);
    return HoldsSomethingElse(database, statements);
}

bool CopyHoldsSomethingElse(const fs::path& file, const fs::path& log,
                            std::span<const std::string_view> statements) {
    const ScratchFolder scratch;
    const fs::path copy = scratch.Path() / "store";
    fs::copy_file(file, copy);
    fs::copy_file(log, copy.string() + "-wal");
    SQLite::Database database(copy.string(), SQLite::OPEN_READWRITE);
    return HoldsSomethingElse(database, statements);
}

}  // namespace

bool HoldsSomethingElse(const fs::path& file, std::span<const std::string_view> statements) {
    std::error_code error;
    if (fs::is_directory(file, error)) return true;
    if (!fs::is_regular_file(file, error)) return false;
    try {
        const fs::path log = file.string() + "-wal";
        const auto logBytes = fs::file_size(log, error);
        if (!error && logBytes > 0) {
            try {
                return CopyHoldsSomethingElse(file, log, statements);
            } catch (const std::exception&) {
                // No room for the copy, say: the file alone still tells a database from something else.
            }
        }
        return FileHoldsSomethingElse(file, statements);
    } catch (const SQLite::Exception& failure) {
        const int code = failure.getErrorCode();
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    }
}

}  // namespace platform

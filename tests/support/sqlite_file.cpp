#include "support/sqlite_file.h"

#include <SQLiteCpp/SQLiteCpp.h>

void WriteDatabase(const std::filesystem::path& file, std::string_view statements, bool killed) {
    namespace fs = std::filesystem;
    if (!killed) {
        SQLite::Database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
            .exec(std::string(statements));
        return;
    }
    const std::string running = file.string() + ".running";
    {
        SQLite::Database database(running, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        database.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
        database.exec(std::string(statements));
        for (const char* companion : {"", "-wal", "-shm"}) {
            fs::copy_file(running + companion, file.string() + companion);
        }
    }
    fs::remove(running);
}

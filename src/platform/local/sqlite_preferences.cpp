#include "platform/local/sqlite_preferences.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/log.h"

namespace platform {
namespace {

constexpr int BUSY_TIMEOUT_MS = 1000;

// A locked, unreadable or full disk says nothing about the file, which must then stay where it is.
bool MeansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::filesystem::path file) : _file(std::move(file)) {
    try {
        try {
            Load();
        } catch (const SQLite::Exception& error) {
            if (!MeansDamage(error) && !std::filesystem::is_directory(_file)) throw;
            SetDamagedFileAside();
            Load();
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", _file.string(), error.what()));
    }
}

SqlitePreferences::~SqlitePreferences() {
    Save();
}

void SqlitePreferences::Load() {
    _values.clear();
    _database = std::make_unique<SQLite::Database>(
        _file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS);
    _database->exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)");
    SQLite::Statement rows(*_database, "SELECT key, value FROM preferences");
    while (rows.executeStep()) {
        Value& value = _values[rows.getColumn(0).getString()];
        const SQLite::Column column = rows.getColumn(1);
        if (column.isInteger()) {
            value = column.getInt();
        } else if (column.isFloat()) {
            value = static_cast<float>(column.getDouble());
        } else {
            value = column.getString();
        }
    }
}

void SqlitePreferences::SetDamagedFileAside() {
    _database.reset();
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", _file.string(), number);
    }
    std::filesystem::rename(_file, aside);
    for (const char* journal : {"-wal", "-shm"}) {
        std::error_code missing;
        std::filesystem::rename(_file.string() + journal, aside + journal, missing);
    }
    engine::LogError(fmt::format("{} is not a readable database; it is kept as {}", _file.string(), aside));
}

void SqlitePreferences::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    _changed.insert(entry->first);
}

void SqlitePreferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _changed.emplace(key);
}

bool SqlitePreferences::Save() {
    if (_changed.empty()) return true;
    try {
        SQLite::Transaction transaction(*_database);
        for (const std::string& key : _changed) {
            const auto entry = _values.find(key);
            const bool deleted = entry == _values.end();
            SQLite::Statement change(*_database, deleted
                                                     ? "DELETE FROM preferences WHERE key = ?"
                                                     : "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
            change.bind(1, key);
            if (!deleted) std::visit([&change](const auto& value) { change.bind(2, value); }, entry->second);
            change.exec();
        }
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        engine::LogError(fmt::format("cannot save to {}: {}", _file.string(), error.what()));
        return false;
    }
    _changed.clear();
    return true;
}

}  // namespace platform

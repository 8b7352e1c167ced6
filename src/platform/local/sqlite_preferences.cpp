#include "platform/local/sqlite_preferences.h"

#include <array>

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/log.h"
#include "platform/local/sqlite_fit.h"

namespace platform {
namespace {

constexpr int BUSY_TIMEOUT_MS = 1000;
// The first piece of a text is its value in `preferences`; the others are in `pieces`, counted from 1.
constexpr std::size_t PIECE_BYTES = 32 << 10;
// As SQLite keeps them. A store made before long texts were kept in pieces has only the first.
constexpr std::string_view CREATE_TABLE = "CREATE TABLE ";
constexpr std::array<std::string_view, 2> TABLES{
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value)",
    "CREATE TABLE pieces (key TEXT, number INTEGER, text, PRIMARY KEY (key, number))"};

std::string_view Piece(std::string_view text, std::size_t number) {
    return text.substr(std::min(number * PIECE_BYTES, text.size()), PIECE_BYTES);
}

// A locked, unreadable or full disk says nothing about the file, which must then stay where it is.
bool MeansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

// SQLite opens a file that may not be written for reading alone, and every save of the run would fail. This
// asks before any statement runs, since the first would make journal files beside it, as read-only as it is.
bool IsReadOnly(const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) return false;
    try {
        const SQLite::Database probe(file.string(), SQLite::OPEN_READWRITE);
        return sqlite3_db_readonly(probe.getHandle(), "main") == 1;
    } catch (const SQLite::Exception&) {
        return false;  // opening the store has its own answers
    }
}

}  // namespace

void SqlitePreferences::RefuseIfReadOnly(const std::filesystem::path& file) {
    if (IsReadOnly(file)) {
        throw std::runtime_error(fmt::format("cannot write to {}: the file is read-only", file.string()));
    }
}

SqlitePreferences::SqlitePreferences(std::filesystem::path file) : _file(std::move(file)) {
    RefuseIfReadOnly(_file);
    try {
        // Decided before the first statement that writes, so that another program's file leaves as it came.
        if (HoldsSomethingElse(_file, TABLES)) SetDamagedFileAside();
        try {
            Load();
        } catch (const SQLite::Exception& error) {
            if (MeansDamage(error) || std::filesystem::is_directory(_file)) {
                SetDamagedFileAside();
                Load();
            } else {
                // Sharing the database takes a file of its own, for which a full disk has no room.
                Load(Locking::Exclusive);
            }
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", _file.string(), error.what()));
    }
}

SqlitePreferences::~SqlitePreferences() {
    Save();
}

void SqlitePreferences::Load(Locking locking) {
    _values.clear();
    _database.reset();
    _database = std::make_unique<SQLite::Database>(
        _file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS);
    if (locking == Locking::Exclusive) _database->exec("PRAGMA locking_mode = EXCLUSIVE");
    _database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    for (const std::string_view table : TABLES) {
        _database->exec(fmt::format("CREATE TABLE IF NOT EXISTS {}", table.substr(CREATE_TABLE.size())));
    }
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
    SQLite::Statement pieces(*_database, "SELECT key, text FROM pieces ORDER BY key, number");
    while (pieces.executeStep()) {
        if (std::string* text = FindText(pieces.getColumn(0).getString()))
            *text += pieces.getColumn(1).getString();
    }
}

void SqlitePreferences::SetDamagedFileAside() {
    _database.reset();
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", _file.string(), number);
    }
    std::filesystem::rename(_file, aside);
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        std::error_code missing;
        std::filesystem::rename(_file.string() + companion, aside + companion, missing);
    }
    _setAside = aside;
    engine::LogError(
        fmt::format("{} cannot be read as the preference store; it is kept as {}", _file.string(), aside));
}

void SqlitePreferences::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    _changed[entry->first] = 0;
}

std::string* SqlitePreferences::FindText(std::string_view key) {
    const auto entry = _values.find(key);
    return entry == _values.end() ? nullptr : std::get_if<std::string>(&entry->second);
}

void SqlitePreferences::SetString(std::string_view key, std::string_view value) {
    std::string* text = FindText(key);
    if (!text) return Set(key, std::string(value));
    if (*text == value) return;
    std::size_t samePieces = 0;
    while (Piece(*text, samePieces) == Piece(value, samePieces)) ++samePieces;
    text->replace(samePieces * PIECE_BYTES, std::string::npos, value.substr(samePieces * PIECE_BYTES));
    std::size_t& firstChanged = _changed.try_emplace(std::string(key), samePieces).first->second;
    firstChanged = std::min(firstChanged, samePieces);
}

void SqlitePreferences::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) _changed[std::string(key)] = 0;
}

void SqlitePreferences::Write(const std::string& key, std::size_t firstPiece) {
    const auto run = [&](const char* query, const auto&... values) {
        SQLite::Statement statement(*_database, query);
        SQLite::bind(statement, key, values...);
        statement.exec();
    };
    const auto setValue = [&](const auto& value) {
        run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", value);
    };

    run("DELETE FROM pieces WHERE key = ? AND number >= ?", static_cast<int>(firstPiece));
    if (const std::string* text = FindText(key)) {
        if (firstPiece == 0) setValue(std::string(Piece(*text, 0)));
        for (auto number = std::max<std::size_t>(firstPiece, 1); !Piece(*text, number).empty(); ++number) {
            run("INSERT INTO pieces VALUES (?, ?, ?)", static_cast<int>(number),
                std::string(Piece(*text, number)));
        }
    } else if (const auto entry = _values.find(key); entry != _values.end()) {
        std::visit(setValue, entry->second);
    } else {
        run("DELETE FROM preferences WHERE key = ?");
    }
}

bool SqlitePreferences::Save() {
    if (_changed.empty()) return true;
    try {
        SQLite::Transaction transaction(*_database);
        for (const auto& [key, firstPiece] : _changed) Write(key, firstPiece);
        transaction.commit();
    } catch (const SQLite::Exception& error) {
        engine::LogError(fmt::format("cannot save to {}: {}", _file.string(), error.what()));
        return false;
    }
    _changed.clear();
    return true;
}

}  // namespace platform

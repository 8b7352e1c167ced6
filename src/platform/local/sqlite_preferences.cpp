#include "platform/local/sqlite_preferences.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <system_error>
#include <vector>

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

// Journals and the index of a log, which go where their database goes.
constexpr std::array<const char*, 3> COMPANIONS{"-wal", "-shm", "-journal"};
// Beside a file that is being set aside, and then beside one that was set aside, until the player is told.
constexpr std::string_view MOVING = ".moving";
constexpr std::string_view UNTOLD = ".untold";

using fs_path = std::filesystem::path;

/// A refusal to start in words for the player, passed on as it is.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

fs_path Marked(const fs_path& aside, std::string_view mark) {
    return aside.string() + std::string(mark);
}

// The files beside the store that bear this mark, by their numbers.
std::vector<fs_path> MarkedSetAsideFiles(const fs_path& store, std::string_view mark) {
    const std::string prefix = store.filename().string() + ".damaged-";
    std::vector<std::pair<int, fs_path>> numbered;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(store.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(mark)) continue;
        const std::string_view digits =
            std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - mark.size());
        int number = 0;
        const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (failure != std::errc() || end != digits.data() + digits.size()) continue;
        numbered.emplace_back(number, store.string() + ".damaged-" + std::string(digits));
    }
    std::ranges::sort(numbered);
    std::vector<fs_path> files;
    files.reserve(numbered.size());
    for (auto& [number, file] : numbered) files.push_back(std::move(file));
    return files;
}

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
        FinishInterruptedSetAside();
        // Decided before the first statement that writes, so that another program's file leaves as it came.
        switch (JudgeStoreFile(_file, TABLES)) {
            case StoreFit::Fits: break;
            case StoreFit::DoesNotFit: SetDamagedFileAside(); break;
            case StoreFit::Unknown:
                throw Refusal(
                    fmt::format("Your saved progress ({}) could not be read. The game does not start, so "
                                "that it changes nothing in it. Check that the file can be read, and "
                                "start the game again.",
                                _file.string()));
        }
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
    } catch (const Refusal&) {
        throw;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", _file.string(), error.what()));
    }
    FindUntoldSetAsideFiles();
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
    fs_path aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", _file.string(), number);
    }
    // Made first, so that a start that ends halfway is finished by the next, and the player still told.
    if (!std::ofstream(Marked(aside, MOVING))) {
        throw Refusal(CannotSetAside(std::error_code(errno, std::generic_category())));
    }
    MoveTo(aside);
    engine::LogError(fmt::format("{} cannot be read as the preference store; it is kept as {}",
                                 _file.string(), aside.string()));
}

std::string SqlitePreferences::CannotSetAside(const std::error_code& reason) const {
    return fmt::format(
        "Your saved progress ({}) cannot be read, and the game could not put it aside to "
        "start afresh ({}). Let the game change the folder that it is in, or move the file out "
        "of it, and start the game again.",
        _file.string(), reason.message());
}

// The main file goes after its companions, and the mark changes last: until then, the move is not finished.
void SqlitePreferences::MoveTo(const fs_path& aside) {
    try {
        for (const char* companion : COMPANIONS) {
            if (std::filesystem::exists(_file.string() + companion))
                std::filesystem::rename(_file.string() + companion, aside.string() + companion);
        }
        if (!std::filesystem::exists(aside)) std::filesystem::rename(_file, aside);
        std::filesystem::rename(Marked(aside, MOVING), Marked(aside, UNTOLD));
    } catch (const std::filesystem::filesystem_error& error) {
        throw Refusal(CannotSetAside(error.code()));
    }
}

void SqlitePreferences::FinishInterruptedSetAside() {
    for (const fs_path& aside : MarkedSetAsideFiles(_file, MOVING)) {
        std::error_code error;
        if (std::filesystem::exists(aside, error) || std::filesystem::exists(_file, error)) {
            MoveTo(aside);
            engine::LogError(fmt::format("{} could not be read as the preference store; it is kept as {}",
                                         _file.string(), aside.string()));
        } else {
            std::filesystem::remove(Marked(aside, MOVING), error);
        }
    }
}

void SqlitePreferences::FindUntoldSetAsideFiles() {
    _untold.clear();
    for (const fs_path& aside : MarkedSetAsideFiles(_file, UNTOLD)) {
        std::error_code error;
        if (std::filesystem::exists(aside, error)) {
            _untold.push_back(aside);
        } else {
            std::filesystem::remove(Marked(aside, UNTOLD), error);
        }
    }
}

void SqlitePreferences::ForgetSetAsideFiles() {
    for (const fs_path& aside : _untold) {
        std::error_code ignored;
        std::filesystem::remove(Marked(aside, UNTOLD), ignored);
    }
    _untold.clear();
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

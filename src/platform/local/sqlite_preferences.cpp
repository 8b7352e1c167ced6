#include "platform/local/sqlite_preferences.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "platform/files.h"
#include "platform/local/set_aside_mark.h"
#include "platform/local/sqlite_fit.h"
#include "platform/local/store_files.h"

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

// Beside a file that is being set aside, and then beside one that was set aside, until the player is told.
constexpr std::string_view MOVING = ".moving";
constexpr std::string_view UNTOLD = ".untold";

namespace fs = std::filesystem;

// A file of the store, or a mark, by the end of its name.
fs::path WithEnd(const fs::path& file, std::string_view end) {
    return file.string() + std::string(end);
}

// Whether a file is there by that name. Throws fs::filesystem_error when that cannot be told.
bool IsThere(const fs::path& file) {
    return fs::symlink_status(file).type() != fs::file_type::not_found;
}

// As IsThere, but a file that cannot be looked at counts as there.
bool MayBeThere(const fs::path& file) {
    std::error_code error;
    return fs::symlink_status(file, error).type() != fs::file_type::not_found;
}

// As IsThere, but a file that cannot be looked at does not count.
bool IsKnownToBeThere(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

// Any of the files of a store.
bool AnyFileOf(const fs::path& aside, bool (*there)(const fs::path&) = IsThere) {
    return std::ranges::any_of(STORE_FILE_ENDS,
                               [&](std::string_view end) { return there(WithEnd(aside, end)); });
}

// What the player is to look for of a set-aside: its file, or, when a log or a journal went without it, the
// first of those.
fs::path KeptFile(const fs::path& aside) {
    if (MayBeThere(aside)) return aside;
    const auto companion = std::ranges::find_if(
        STORE_COMPANIONS, [&](std::string_view end) { return MayBeThere(WithEnd(aside, end)); });
    return companion == STORE_COMPANIONS.end() ? aside : WithEnd(aside, *companion);
}

// The files beside the store that bear this mark, by their numbers; with an error, those that could be
// listed.
std::vector<fs::path> MarkedSetAsideFiles(const fs::path& store, std::string_view mark,
                                          std::error_code& error) {
    const std::string prefix = store.filename().string() + ".damaged-";
    std::vector<std::pair<int, fs::path>> numbered;
    fs::directory_iterator entries(store.parent_path(), error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(mark)) continue;
        const std::string_view digits =
            std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - mark.size());
        int number = 0;
        const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (failure != std::errc() || end != digits.data() + digits.size()) continue;
        numbered.emplace_back(number, store.string() + ".damaged-" + std::string(digits));
    }
    std::ranges::sort(numbered);
    std::vector<fs::path> files;
    files.reserve(numbered.size());
    for (auto& [number, file] : numbered) files.push_back(std::move(file));
    return files;
}

std::string_view Piece(std::string_view text, std::size_t number) {
    return text.substr(std::min(number * PIECE_BYTES, text.size()), PIECE_BYTES);
}

// What a failed read or damage gives, once the file has been judged fit: a read that failed, on the way.
bool MeansUnreadable(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    const int extended = error.getExtendedErrorCode();
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || extended == SQLITE_IOERR_READ ||
           extended == SQLITE_IOERR_SHORT_READ;
}

// SQLite opens a file that may not be written for reading alone, and every save of the run would fail. This
// asks before any statement runs, since the first would make journal files beside it, as read-only as it is.
// Opening a file for writing changes nothing in it.
bool IsReadOnly(const fs::path& file, std::error_code& error) {
    if (!fs::is_regular_file(file, error)) {
        if (error == std::errc::no_such_file_or_directory) error.clear();
        return false;
    }
    const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor >= 0) {
        close(descriptor);
        return false;
    }
    if (errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY) return true;
    error = std::error_code(errno, std::generic_category());
    return false;
}

// The first number under which nothing of a set-aside is there.
fs::path FreeSetAsidePlace(const fs::path& store) {
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.damaged-{}", store.string(), number);
        if (!AnyFileOf(aside) && !IsThere(WithEnd(aside, MOVING)) && !IsThere(WithEnd(aside, UNTOLD)))
            return aside;
    }
}

// Writes the mark of a set-aside, made first so that a start that ends halfway is finished by the next and
// the player still told, and reads it back, since it is what such a start goes by. When either fails,
// nothing has moved, and the mark goes, so that the folder stays as it was found.
std::vector<std::string> MarkFilesToMove(const fs::path& aside, const fs::path& store) {
    const fs::path mark = WithEnd(aside, MOVING);
    try {
        WriteSetAsideMark(mark, store);
        return FilesLeftToMove(mark, store);
    } catch (const fs::filesystem_error&) {
        std::error_code ignored;
        fs::remove(mark, ignored);
        throw;
    }
}

// The files of a set-aside are where it puts them, but its mark could not be changed to say so.
struct UnfinishedSetAside {
    fs::path aside;
    std::error_code reason;
};

// The companions go before the main file, and the mark changes last: until then, the move is not finished.
// Only the files that the mark names move, and onto no file. Whether any file of the set-aside is there.
// Throws fs::filesystem_error while nothing has moved, and UnfinishedSetAside once a file of the set-aside
// is in its place, as the next start then finishes the move.
bool MoveAside(const fs::path& store, const fs::path& aside, const std::vector<std::string>& ends) {
    if (std::ranges::any_of(ends, [&](const std::string& end) { return IsThere(WithEnd(aside, end)); })) {
        throw fs::filesystem_error("", std::make_error_code(std::errc::file_exists));
    }
    for (const std::string& end : ends) {
        std::error_code error;
        fs::rename(WithEnd(store, end), WithEnd(aside, end), error);
        if (!error) continue;
        if (AnyFileOf(aside, IsKnownToBeThere)) throw UnfinishedSetAside{aside, error};
        throw fs::filesystem_error("", error);
    }
    // What has just moved is there: only a move that an earlier start made is looked for.
    if (ends.empty() && !AnyFileOf(aside)) {
        fs::remove(WithEnd(aside, MOVING));
        return false;
    }
    std::error_code error;
    fs::rename(WithEnd(aside, MOVING), WithEnd(aside, UNTOLD), error);
    if (error) throw UnfinishedSetAside{aside, error};
    return true;
}

}  // namespace

void SqlitePreferences::RefuseIfReadOnly(const fs::path& file) {
    RefuseAStoreThatIsALink(file);
    RefuseCompanionsThatAreNoFiles(file);
    for (const std::string_view end : STORE_FILE_ENDS) {
        const fs::path each = WithEnd(file, end);
        std::error_code error;
        if (IsReadOnly(each, error)) {
            throw Refusal(
                fmt::format("Your saved progress cannot be kept: {} is read-only. Let the game write "
                            "to that file, and start the game again.",
                            each.string()));
        }
        if (error) throw CannotOpenRefusal(each, error.message());
    }
}

SqlitePreferences::SqlitePreferences(fs::path file) : _file(std::move(file)) {
    RefuseIfReadOnly(_file);
    try {
        Open();
    } catch (const Refusal&) {
        throw;
    } catch (const fs::filesystem_error& error) {
        throw CannotOpenRefusal(_file, error.code().message());
    } catch (const std::exception& error) {
        throw CannotOpenRefusal(_file, error.what());
    }
    FindUntoldSetAsideFiles();
}

SqlitePreferences::~SqlitePreferences() {
    Save();
}

void SqlitePreferences::Open() {
    FinishInterruptedSetAside();
    // Decided before the first statement that writes, so that another program's file leaves as it came.
    fs::path unreadable = _file;
    switch (JudgeStoreFile(_file, TABLES, &unreadable)) {
        case StoreFit::Fits: break;
        case StoreFit::DoesNotFit: SetDamagedFileAside(); break;
        case StoreFit::Unknown: throw UnreadableRefusal(unreadable);
    }
    LoadOrRefuse();
}

void SqlitePreferences::LoadOrRefuse() {
    try {
        Load(Locking::Shared);
        return;
    } catch (const SQLite::Exception&) {
        // Sharing the database takes a file of its own, for which a full disk has no room. A read that
        // failed, once, reads again.
    }
    try {
        Load(Locking::Exclusive);
    } catch (const SQLite::Exception& error) {
        // The file was judged fit: only a read that fails can make it look otherwise.
        if (MeansUnreadable(error)) throw UnreadableRefusal(_file);
        throw;
    }
}

void SqlitePreferences::Load(Locking locking) {
    _values.clear();
    _database.reset();
    _database = std::make_unique<SQLite::Database>(
        _file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS);
    // Until the store has been read whole, a close leaves its files as they were found: it neither writes
    // the log into the file nor deletes it.
    sqlite3_db_config(_database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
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
    sqlite3_db_config(_database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// SQLite writes through a link in the place of the store, wherever it leads, making the file when it leads
// nowhere, and keeps the log beside what it leads to. So a link there is refused, as one beside it is.
void SqlitePreferences::RefuseAStoreThatIsALink(const fs::path& file) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(file, error))) return;
    throw Refusal(fmt::format(
        "Your saved progress ({}) is a symbolic link, and the game writes through none. Put the file that it "
        "leads to in its place, or move the link out of the way, and start the game again.",
        file.string()));
}

// SQLite opens what stands there as it finds it: it follows a link out of the folder, waits for good on a
// named pipe, opens a folder in the place of the log's index for reading alone, so that no save of the run
// would be written, and cannot open one in the place of the log or the journal. So each is looked at, and
// nothing is opened, whatever the store holds.
void SqlitePreferences::RefuseCompanionsThatAreNoFiles(const fs::path& file) {
    for (const std::string_view end : STORE_COMPANIONS) {
        const fs::path companion = WithEnd(file, end);
        std::error_code error;
        const fs::file_status status = fs::symlink_status(companion, error);
        if (status.type() == fs::file_type::not_found || fs::is_regular_file(status)) continue;
        if (error) throw CannotOpenRefusal(companion, error.message());
        throw Refusal(fmt::format(
            "Your saved progress ({}) cannot be used while {} beside it is {}. Move {} out of the way, and "
            "start the game again.",
            file.string(), companion.string(), KindOfEntry(status.type()), companion.filename().string()));
    }
}

// Nothing has opened the store for writing yet, so what moves is what was found.
void SqlitePreferences::SetDamagedFileAside() {
    try {
        const fs::path aside = FreeSetAsidePlace(_file);
        if (MoveAside(_file, aside, MarkFilesToMove(aside, _file))) {
            engine::LogError(fmt::format("{} cannot be read as the preference store; it is kept as {}",
                                         _file.string(), KeptFile(aside).string()));
        }
    } catch (const fs::filesystem_error& error) {
        throw SetAsideRefusal(error.code());
    } catch (const UnfinishedSetAside& unfinished) {
        throw UnfinishedSetAsideRefusal(unfinished.aside, unfinished.reason);
    }
}

SqlitePreferences::Refusal SqlitePreferences::UnreadableRefusal(const fs::path& file) {
    return Refusal(
        fmt::format("Your saved progress ({}) could not be read. The game does not start, so that it changes "
                    "nothing in it. Check that the file can be read, and start the game again.",
                    file.string()));
}

SqlitePreferences::Refusal SqlitePreferences::CannotOpenRefusal(const fs::path& file,
                                                                std::string_view reason) {
    return Refusal(
        fmt::format("Your saved progress cannot be used: {} cannot be opened ({}). Check that the "
                    "file and its folder can be read and written, and start the game again.",
                    file.string(), reason));
}

SqlitePreferences::Refusal SqlitePreferences::SetAsideRefusal(const std::error_code& reason) const {
    return Refusal(
        fmt::format("Your saved progress ({}) cannot be read, and the game could not put it aside to "
                    "start afresh ({}). Let the game change the folder that it is in, or move the file out "
                    "of it, and start the game again.",
                    _file.string(), reason.message()));
}

SqlitePreferences::Refusal SqlitePreferences::UnfinishedSetAsideRefusal(const fs::path& aside,
                                                                        const std::error_code& reason) const {
    return Refusal(fmt::format(
        "Your saved progress ({}) cannot be read, and the game is putting it aside as {}, but could not "
        "finish the move ({}). Nothing needs to be moved: start the game again, and it finishes the move.",
        _file.string(), aside.string(), reason.message()));
}

// A mark that cannot be read decides nothing: the start is refused, and the files stay where they are.
void SqlitePreferences::FinishInterruptedSetAside() {
    try {
        std::error_code error;
        const std::vector<fs::path> interrupted = MarkedSetAsideFiles(_file, MOVING, error);
        if (error) throw fs::filesystem_error("", _file.parent_path(), error);
        for (const fs::path& aside : interrupted) {
            if (MoveAside(_file, aside, FilesLeftToMove(WithEnd(aside, MOVING), _file))) {
                engine::LogError(fmt::format("{} could not be read as the preference store; it is kept as {}",
                                             _file.string(), KeptFile(aside).string()));
            }
        }
    } catch (const fs::filesystem_error& error) {
        throw SetAsideRefusal(error.code());
    } catch (const UnfinishedSetAside& unfinished) {
        throw UnfinishedSetAsideRefusal(unfinished.aside, unfinished.reason);
    }
}

// What cannot be listed or looked at now is told at a later start.
void SqlitePreferences::FindUntoldSetAsideFiles() {
    _untold.clear();
    std::error_code error;
    for (const fs::path& aside : MarkedSetAsideFiles(_file, UNTOLD, error)) {
        if (AnyFileOf(aside, MayBeThere)) {
            _untold.push_back(aside);
        } else {
            fs::remove(WithEnd(aside, UNTOLD), error);
        }
    }
}

std::vector<fs::path> SqlitePreferences::UntoldSetAsideFiles() const {
    std::vector<fs::path> files;
    files.reserve(_untold.size());
    for (const fs::path& aside : _untold) files.push_back(KeptFile(aside));
    return files;
}

void SqlitePreferences::ForgetSetAsideFiles() {
    for (const fs::path& aside : _untold) {
        std::error_code ignored;
        fs::remove(WithEnd(aside, UNTOLD), ignored);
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

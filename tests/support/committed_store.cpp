/*
 * Reads the preference database from disk over a connection of its own and gives it as one JSON
 * object, or copies the database and later puts the copy back. Reading takes the plain rows first,
 * then joins the pieces of long texts to them, and last shortens the keys and unpacks the JSON
 * texts.
 */
#include "support/committed_store.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view STORE_FILE = "preferences.db";

nlohmann::json ValueOf(const SQLite::Column& column) {
    if (column.isInteger()) return column.getInt();
    if (column.isFloat()) return column.getDouble();
    return column.getString();
}

// A record is a JSON text, with or without a byte-order mark, and may hold JSON texts of its own, such as a
// saved board; any other text stays as it is.
nlohmann::json Parsed(const nlohmann::json& value) {
    // Goes down into the members, so {"a": "[1]"} ends as {"a": [1]}, however deep the texts are
    // nested.
    if (value.is_structured()) {
        nlohmann::json parsed = value;
        for (auto& member : parsed) member = Parsed(member);
        return parsed;
    }
    if (!value.is_string()) return value;
    std::string_view text = value.get_ref<const std::string&>();
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    // A text such as "12" is valid JSON too, and would turn into a number if it were parsed.
    if (!text.starts_with('{') && !text.starts_with('[')) return value;
    const nlohmann::json inner = nlohmann::json::parse(text, nullptr, false);
    // A text that only looks like JSON comes back whole, with its byte-order mark if it had one.
    return inner.is_discarded() ? value : Parsed(inner);
}

}  // namespace

nlohmann::json ReadCommittedStore(const std::filesystem::path& dataFolder) {
    const SQLite::Database database((dataFolder / STORE_FILE).string(), SQLite::OPEN_READONLY);
    nlohmann::json values = nlohmann::json::object();
    SQLite::Statement rows(database, "SELECT key, value FROM preferences");
    while (rows.executeStep()) values[rows.getColumn(0).getString()] = ValueOf(rows.getColumn(1));
    // A long text goes on in numbered pieces.
    SQLite::Statement pieces(database, "SELECT key, text FROM pieces ORDER BY key, number");
    // Needs the rows read above: a piece is added to the text already held under its key, and a
    // key without a text there throws.
    while (pieces.executeStep()) {
        values[pieces.getColumn(0).getString()].get_ref<std::string&>() += pieces.getColumn(1).getString();
    }

    // The slash at the end keeps a neighbour out: for the folder /tmp/a, "/tmp/a/save" becomes
    // "save" while "/tmp/ab/save" stays.
    const std::string prefix = std::filesystem::canonical(dataFolder).string() + "/";
    nlohmann::json store = nlohmann::json::object();
    for (const auto& [key, value] : values.items()) {
        store[key.starts_with(prefix) ? key.substr(prefix.size()) : key] = Parsed(value);
    }
    return store;
}

CommittedStoreCopy::CommittedStoreCopy(const std::filesystem::path& dataFolder)
    : _store(dataFolder / STORE_FILE) {
    // A reader sees what was committed, and no more.
    const SQLite::Database database(_store.string(), SQLite::OPEN_READONLY);
    // Writes a complete database that needs no journal beside it. SQLite refuses a target that
    // already has content, hence the fresh folder.
    SQLite::Statement copy(database, "VACUUM INTO ?");
    copy.bind(1, (_copy.Path() / STORE_FILE).string());
    copy.exec();
}

void CommittedStoreCopy::PutBack() const {
    // A write-ahead log left from the replaced database must not be applied to the restored one.
    for (const char* journal : {"-wal", "-shm"}) std::filesystem::remove(_store.string() + journal);
    std::filesystem::copy_file(_copy.Path() / STORE_FILE, _store,
                               std::filesystem::copy_options::overwrite_existing);
}

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <variant>

#include "platform/preferences.h"

namespace SQLite {
class Database;
}

namespace platform {

/// Preferences in one SQLite file. Reads are answered from memory; Save writes what changed in one
/// transaction. A long text is kept in pieces, so that a change near its end does not rewrite all of it.
class SqlitePreferences final : public Preferences {
public:
    /// A file that is not a sound database of this store's own tables is renamed, with its journals, before
    /// anything is written to it, and the store starts empty. Throws std::runtime_error, in words for the
    /// player, when there is no way to have a store at that path: when the file there cannot be read, written
    /// or renamed, when a file beside it that SQLite keeps is anything but a file, or when a set-aside cannot
    /// be finished. A read that fails, of the store or of the mark that a set-aside goes by, sets nothing
    /// aside: the start is refused, and the files stay as they are.
    explicit SqlitePreferences(std::filesystem::path file);
    ~SqlitePreferences() override;

    /// Throws std::runtime_error, naming the file, when it or a file beside it that SQLite writes is there
    /// and cannot be written, or cannot be looked at, when one beside it is there and is not a file, or when
    /// the store is a symbolic link.
    static void RefuseIfReadOnly(const std::filesystem::path& file);

    bool HasKey(std::string_view key) const override { return _values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const override { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const override { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override {
        return Get(key, std::string(fallback));
    }

    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetFloat(std::string_view key, float value) override { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    bool Save() override;
    std::vector<std::filesystem::path> UntoldSetAsideFiles() const override;
    void ForgetSetAsideFiles() override;

private:
    enum class Locking { Shared, Exclusive };
    /// A refusal to start in words for the player, passed on as it is.
    struct Refusal : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto entry = _values.find(key);
        const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
    void Set(std::string_view key, Value value);
    std::string* FindText(std::string_view key);
    void Write(const std::string& key, std::size_t firstPiece);
    void Open();
    /// Refuses the start when the store cannot be read.
    void LoadOrRefuse();
    void Load(Locking locking);
    /// Refuses the start when the store's name holds a symbolic link.
    static void RefuseAStoreThatIsALink(const std::filesystem::path& file);
    /// Refuses the start when a file beside the store is there and is no file, or cannot be looked at.
    static void RefuseCompanionsThatAreNoFiles(const std::filesystem::path& file);
    void SetDamagedFileAside();
    void FinishInterruptedSetAside();
    static Refusal UnreadableRefusal(const std::filesystem::path& file);
    static Refusal CannotOpenRefusal(const std::filesystem::path& file, std::string_view reason);
    Refusal SetAsideRefusal(const std::error_code& reason) const;
    /// For a set-aside of which a file has moved: the next start finishes it.
    Refusal UnfinishedSetAsideRefusal(const std::filesystem::path& aside,
                                      const std::error_code& reason) const;
    void FindUntoldSetAsideFiles();

    std::filesystem::path _file;
    std::vector<std::filesystem::path> _untold;
    std::unique_ptr<SQLite::Database> _database;
    std::map<std::string, Value, std::less<>> _values;
    /// What Save has to write, and from which piece on.
    std::map<std::string, std::size_t> _changed;
};

}  // namespace platform

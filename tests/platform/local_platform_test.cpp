/*
 * Runs the desktop services through whole starts, above all the SQLite store of preferences. The
 * tests lay down store files, start on them, and compare what is on disk afterwards with what was
 * found. A store is either used, moved aside under a ".damaged-N" name together with its companion
 * files and reported until the player has been told, or left alone while the start throws a
 * message for the player. Faults in reads, renames, file modes and disk space show that a later
 * start recovers. The remaining tests cover settings, folders, links and the lock of the running
 * game.
 */
#include "platform/local_platform.h"

#include <climits>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/address_opener.h"
#include "platform/folders.h"
#include "platform/local/desktop_facts.h"
#include "platform/local/set_aside_mark.h"
#include "platform/local/sqlite_fit.h"
#include "platform/local/sqlite_preferences.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/single_instance.h"
#include "support/failing_reads.h"
#include "support/failing_renames.h"
#include "support/full_disk.h"
#include "support/heeding_file_modes.h"
#include "support/local_run.h"
#include "support/sqlite_file.h"

namespace platform {
namespace {

using engine::Service;
using namespace testing;

// SQLite keeps the text of a CREATE TABLE statement without its closing semicolon, so a database
// made from this string holds the statements listed in OWN_STATEMENTS. The two must be changed
// together.
constexpr std::string_view OWN_TABLES =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value);"
    "CREATE TABLE pieces (key TEXT, number INTEGER, text, PRIMARY KEY (key, number));";
// The same, as the judgement of a store takes them.
constexpr std::array<std::string_view, 2> OWN_STATEMENTS{
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value)",
    "CREATE TABLE pieces (key TEXT, number INTEGER, text, PRIMARY KEY (key, number))"};

/// While it lives, the environment variable has this value.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : _name(name) {
        // The old value is copied, because the pointer from getenv may no longer be valid after
        // setenv. A variable that was not set stays an empty optional, so that the destructor
        // removes it instead of leaving it set to an empty text.
        if (const char* was = std::getenv(name)) _was = was;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (_was)
            setenv(_name, _was->c_str(), 1);
        else
            unsetenv(_name);
    }
    // A copy would put the old value back a second time, possibly while the other object is still
    // meant to be in force.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* _name;
    std::optional<std::string> _was;
};

// Each file of the store, by the end of its name, and its bytes.
std::map<std::string, std::string> StoreFiles(const LocalRun& run, const std::string& name) {
    // The key "" stands for the store file itself. A missing file has no key, so comparing two
    // maps compares which files exist as well as their bytes. The keys leave out the name in
    // front, which lets the files of a store be compared directly with those of its ".damaged-1"
    // copy.
    std::map<std::string, std::string> files;
    for (const char* companion : {"", "-wal", "-shm", "-journal"}) {
        if (std::filesystem::exists(run.folder / (name + companion)))
            files[companion] = run.FileBytes(name + companion);
    }
    return files;
}

struct LocalPlatformTest : Test, LocalRun {
    // Looked up at each call, so that the same expression works before and after a Restart.
    static Preferences& Store() { return Service<Preferences>(); }

    using Stores = std::vector<std::pair<std::string, std::function<void()>>>;
    // The folder belongs to a base class and so exists before this member is initialised.
    const std::filesystem::path store = folder / "preferences.db";

    // Each makes a store that another program made, or that is damaged: none holds what the game keeps.
    Stores UnfitStores() const {
        // The makers capture this object, so the list must not outlive the test. Passing true as
        // the last argument of WriteDatabase leaves the contents in the log, as after a killed
        // program.
        return {
            {"random bytes",
             [&] {
                 std::string bytes(8192, 0);
                 // The bytes look random but depend only on their position, so the maker gives the
                 // same file each time it is called.
                 for (std::size_t at = 0; at < bytes.size(); ++at)
                     bytes[at] = static_cast<char>(at * 2654435761u >> 13);
                 WriteFile("preferences.db", bytes);
             }},
            {"a text file", [&] { WriteFile("preferences.db", "volume=7\nname=Ada\n"); }},
            {"another program's database",
             [&] {
                 WriteDatabase(
                     store,
                     "CREATE TABLE scores (name TEXT, score INTEGER); INSERT INTO scores VALUES ('a', 1)");
             }},
            {"another program's preferences",
             [&] { WriteDatabase(store, "CREATE TABLE preferences (id INTEGER PRIMARY KEY, data BLOB)"); }},
            {"our tables and one more",
             [&] {
                 // One extra table is enough to make a store unfit, although one of its own tables
                 // is present. A missing pieces table is no such reason: FittingStores has an
                 // older store without it.
                 WriteDatabase(store,
                               "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value);"
                               "CREATE TABLE notes (text)");
             }},
            {"another program's database, killed with its tables in the log",
             [&] { WriteDatabase(store, "CREATE TABLE scores (name TEXT, score INTEGER)", true); }},
            {"another program's database after ANALYZE",
             [&] { WriteDatabase(store, "CREATE TABLE scores (name TEXT, score INTEGER); ANALYZE", true); }},
            {"an empty file whose log holds our tables",
             [&] {
                 WriteDatabase(store, std::string(OWN_TABLES) + "INSERT INTO preferences VALUES ('kept', 2)",
                               true);
                 // Emptied only once the log has been written. An empty file alone counts as
                 // fitting, so it is the log beside it that makes this store unfit: its contents
                 // would be lost if the file were simply taken for a new one.
                 std::filesystem::resize_file(store, 0);
             }},
        };
    }

    // Each makes a store that the game made, or could have, holding the value 2 at "kept" but for the empty
    // file.
    Stores FittingStores() const {
        // Tests look for the name "an empty file" to know when to expect 0 instead of 2 at "kept",
        // so that name must stay the same here and in them.
        return {
            {"an empty file", [&] { WriteFile("preferences.db", ""); }},
            {"an older store without pieces",
             [&] {
                 WriteDatabase(store,
                               "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value);"
                               "INSERT INTO preferences VALUES ('kept', 2)");
             }},
            {"a store killed with everything in its log",
             [&] {
                 WriteDatabase(store, std::string(OWN_TABLES) + "INSERT INTO preferences VALUES ('kept', 2)",
                               true);
             }},
            {"a store killed with everything in its log, whose index is gone",
             [&] {
                 WriteDatabase(store, std::string(OWN_TABLES) + "INSERT INTO preferences VALUES ('kept', 2)",
                               true);
                 // SQLite can rebuild this index from the log, so nothing is lost with it.
                 std::filesystem::remove(store.string() + "-shm");
             }},
            {"a store after ANALYZE",
             [&] {
                 // ANALYZE adds a statistics table of SQLite's own. A judgement that counted each
                 // table it finds would take this sound store for another program's.
                 WriteDatabase(
                     store, std::string(OWN_TABLES) + "INSERT INTO preferences VALUES ('kept', 2); ANALYZE");
             }},
            {"a store whose key once counted up on its own",
             [&] {
                 // AUTOINCREMENT makes SQLite create its sqlite_sequence table, which stays behind
                 // when the table that needed it is dropped. Like the statistics table, it must
                 // not count against the store.
                 WriteDatabase(store, std::string(OWN_TABLES) +
                                          "CREATE TABLE counted (id INTEGER PRIMARY KEY AUTOINCREMENT);"
                                          "INSERT INTO counted DEFAULT VALUES; DROP TABLE counted;"
                                          "INSERT INTO preferences VALUES ('kept', 2)");
             }},
            {"a store after ANALYZE, killed with it in its log",
             [&] {
                 WriteDatabase(
                     store, std::string(OWN_TABLES) + "INSERT INTO preferences VALUES ('kept', 2); ANALYZE",
                     true);
             }},
        };
    }

    // Empties the folder but keeps it, so that the next case begins without old marks and its
    // set-aside takes number 1 again.
    void RemoveAllFiles() const {
        for (const auto& file : std::filesystem::directory_iterator(folder))
            std::filesystem::remove_all(file);
    }
};

TEST_F(LocalPlatformTest, PreferencesKeepTheirTypesAndBytesAcrossRuns) {
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end. The ten bytes are five characters, the zero, a space and three more bytes.
    const std::string awkward("it's \0 \xEF\xBB\xBF", 10);
    Start();
    Store().SetInt("int", -7);
    Store().SetFloat("float", 2);
    // The key contains a quote, a bracket and a comment sign, which would break the statement if
    // the key were pasted into SQL.
    Store().SetString("text'); --", awkward);
    Store().SetString("digits", "12");
    Store().SetInt("gone", 1);
    ASSERT_TRUE(Store().Save());
    // Deleted after the last Save, so the change must reach the disk through the closing in
    // Restart.
    Store().DeleteKey("gone");
    Restart();

    EXPECT_EQ(Store().GetInt("int"), -7);
    EXPECT_EQ(Store().GetFloat("float"), 2);
    EXPECT_EQ(Store().GetString("text'); --"), awkward);
    // The stored "12" is a text, so asking for a number gives the fallback 5 instead of a
    // converted 12.
    EXPECT_EQ(Store().GetInt("digits", 5), 5);
    EXPECT_FALSE(Store().HasKey("gone"));
}

TEST_F(LocalPlatformTest, DamagedPreferenceFilesAreSetAsideAndNeverOverwritten) {
    // The folder is not cleared between the rounds. The first damaged file still holds number 1,
    // so the second must get number 2, and the differing last character shows that each was kept
    // under its own name.
    for (const std::string number : {"1", "2"}) {
        const std::string junk = std::string(5000, 'x') + number;
        WriteFile("preferences.db", junk);
        Start();
        EXPECT_THAT(Traced("error"), ElementsAre(HasSubstr("preferences.db.damaged-" + number)));
        Store().SetInt("works", 1);
        EXPECT_TRUE(Store().Save());
        Close();
        EXPECT_EQ(FileBytes("preferences.db.damaged-" + number), junk);
    }
}

TEST_F(LocalPlatformTest, AStoreThatDoesNotFitLeavesAsItWasFoundAndAFreshOneWorks) {
    const auto unfit = UnfitStores();
    // Where nothing can be made among the temporary files, the log is read all the same.
    const ScopedVariable noTemporaryFolder("TMPDIR", (folder / "missing").string());
    for (const auto& [name, make] : unfit) {
        SCOPED_TRACE(name);
        make();
        // Taken before the start, since the start puts a new store under the same name.
        const auto found = StoreFiles(*this, "preferences.db");
        Start();
        const std::vector<std::filesystem::path> setAside{folder / "preferences.db.damaged-1"};
        EXPECT_EQ(Store().UntoldSetAsideFiles(), setAside);
        EXPECT_THAT(Traced("error"),
                    ElementsAre(HasSubstr("it is kept as " + store.string() + ".damaged-1")));
        Store().SetInt("works", 1);
        EXPECT_TRUE(Store().Save());
        // Untold until the player has been told.
        Restart();
        EXPECT_EQ(Store().GetInt("works"), 1);
        EXPECT_EQ(Store().UntoldSetAsideFiles(), setAside);
        Store().ForgetSetAsideFiles();
        // Forgetting must last as well: the file stays on disk, but the next start no longer
        // reports it.
        Restart();
        EXPECT_THAT(Store().UntoldSetAsideFiles(), IsEmpty());
        Close();
        // The new store has been written and closed by now, so equality also shows that nothing of
        // it reached the files set aside, companions included.
        EXPECT_EQ(StoreFiles(*this, "preferences.db.damaged-1"), found);
        for (const auto& file : std::filesystem::directory_iterator(folder)) std::filesystem::remove(file);
    }
}

TEST_F(LocalPlatformTest, ASetAsideThatEndedHalfwayIsFinishedAndTold) {
    namespace fs = std::filesystem;
    const fs::path store = folder / "preferences.db";
    const fs::path aside = folder / "preferences.db.damaged-1";
    // The companions move before the file itself, in the order that a set-aside uses. The stages
    // below stop at the beginning, in the middle and after the last move.
    const auto moveCompanions = [&] {
        for (const char* companion : {"-wal", "-shm"})
            fs::rename(store.string() + companion, aside.string() + companion);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> stages{
        {"before anything moved", [] {}},
        {"after the log moved", moveCompanions},
        {"after the file moved", [&] { moveCompanions(), fs::rename(store, aside); }},
    };
    for (const auto& [name, stop] : stages) {
        SCOPED_TRACE(name);
        WriteDatabase(store, "CREATE TABLE scores (name TEXT, score INTEGER)", true);
        const auto found = StoreFiles(*this, "preferences.db");
        // The mark is written while the files are still at their old name, as it records which of
        // them are to move. A start that finds it carries on from whatever stage was reached.
        WriteSetAsideMark(folder / "preferences.db.damaged-1.moving", store);
        stop();
        Start();
        EXPECT_EQ(Store().UntoldSetAsideFiles(), std::vector{aside});
        Store().SetInt("works", 1);
        Close();
        EXPECT_EQ(StoreFiles(*this, "preferences.db.damaged-1"), found);
        EXPECT_FALSE(fs::exists(folder / "preferences.db.damaged-1.moving"));
        for (const auto& file : fs::directory_iterator(folder)) fs::remove(file);
    }
    // Nothing had moved, and the file is gone since.
    WriteDatabase(store, "CREATE TABLE scores (name TEXT, score INTEGER)");
    // With the store removed after the mark was made, no file is left to move. The start must drop
    // the mark and must not tell the player of a copy that does not exist.
    WriteSetAsideMark(folder / "preferences.db.damaged-1.moving", store);
    fs::remove(store);
    Start();
    EXPECT_THAT(Store().UntoldSetAsideFiles(), IsEmpty());
    EXPECT_FALSE(fs::exists(folder / "preferences.db.damaged-1.moving"));
}

TEST_F(LocalPlatformTest, AStoreThatCannotBeReadOrSetAsideStopsTheStartInPlainWordsAndStaysAsItWas) {
    namespace fs = std::filesystem;
    // A folder inside the test's own, so that its write permission can be taken away without
    // touching the outer one.
    const fs::path inner = folder / "inner";
    fs::create_directory(inner);
    const fs::path store = inner / "preferences.db";
    WriteDatabase(store, "CREATE TABLE scores (name TEXT, score INTEGER)", true);
    const auto found = StoreFiles(*this, "inner/preferences.db");
    const auto open = [&] { const SqlitePreferences opened(store); };
    {
        const HeedingFileModes player;
        // Renaming needs write permission on the folder, not on the file. The store can thus still
        // be read and found unfit, but it cannot be moved aside.
        fs::permissions(inner, fs::perms::owner_write, fs::perm_options::remove);
        EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(AllOf(
                              StartsWith("Your saved progress (" + store.string() +
                                         ") cannot be read, and the "
                                         "game could not put it aside to start afresh (Permission denied)."),
                              Not(HasSubstr("rename")))));
        fs::permissions(inner, fs::perms::owner_write, fs::perm_options::add);
        // Now the folder can be changed but the store cannot be read. Moving it would be possible,
        // yet its contents are unknown and may be sound, so the start must refuse instead of
        // setting it aside.
        fs::permissions(store, fs::perms::owner_read, fs::perm_options::remove);
        EXPECT_THAT(
            open, ThrowsMessage<std::runtime_error>(StartsWith("Your saved progress (" + store.string() +
                                                               ") could not be read. The game does not "
                                                               "start, so that it changes nothing in it.")));
        fs::permissions(store, fs::perms::owner_read, fs::perm_options::add);
    }
    EXPECT_EQ(StoreFiles(*this, "inner/preferences.db"), found);
    // The count also rules out a leftover mark or any other new file in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(inner), fs::directory_iterator()), found.size());
}

TEST_F(LocalPlatformTest, AMarkThatCannotBeReadMovesNothingAndRefusesTheStart) {
    namespace fs = std::filesystem;
    const fs::path mark = folder / "preferences.db.damaged-1.moving";
    const fs::path aside = folder / "preferences.db.damaged-1";
    // Both sets of files, as they are now.
    const auto filesOfBoth = [&] {
        // Whether a file stands at the old or the new name does not matter here, as both give the
        // same key. The merged map equals the one found as long as each file is still in one of
        // the two places with its bytes unchanged.
        auto files = StoreFiles(*this, "preferences.db");
        files.merge(StoreFiles(*this, "preferences.db.damaged-1"));
        return files;
    };
    const std::vector<std::pair<std::string, std::function<void()>>> marks{
        {"a mark just made", [] {}},
        {"a mark left by a start that ended after the log moved",
         [&] {
             WriteSetAsideMark(mark, store);
             for (const char* companion : {"-wal", "-shm"})
                 fs::rename(store.string() + companion, aside.string() + companion);
             // This replaces all the permissions, so the owner may write the mark but not read it.
             fs::permissions(mark, fs::perms::owner_write);
         }},
    };
    for (const auto& [name, make] : marks) {
        SCOPED_TRACE(name);
        WriteDatabase(store, "CREATE TABLE scores (name TEXT, score INTEGER)", true);
        const auto found = StoreFiles(*this, "preferences.db");
        make();
        // Counted after the case has been prepared, so in the second case the mark is included,
        // and in the first a mark made by the failing start must be gone again.
        const auto left = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
        {
            const HeedingFileModes player;
            // What is made now may be written but not read, as the new mark, which is read back before
            // anything moves.
            const mode_t before = umask(0466);
            EXPECT_THAT([this] { Start(); },
                        ThrowsMessage<std::runtime_error>(StartsWith(
                            "Your saved progress (" + store.string() +
                            ") cannot be read, and the game could not put it aside to start afresh "
                            "(Permission denied).")));
            umask(before);
        }
        EXPECT_EQ(filesOfBoth(), found);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), left);

        // Once it can be read, the files are set aside as they were found.
        if (fs::exists(mark)) fs::permissions(mark, fs::perms::owner_read, fs::perm_options::add);
        Start();
        EXPECT_EQ(Store().UntoldSetAsideFiles(), std::vector{aside});
        Close();
        EXPECT_EQ(StoreFiles(*this, "preferences.db.damaged-1"), found);
        RemoveAllFiles();
    }
}

TEST_F(LocalPlatformTest, AStoreOfItsOwnTablesIsKept) {
    const auto fitting = FittingStores();
    const ScopedVariable noTemporaryFolder("TMPDIR", (folder / "missing").string());
    for (const auto& [name, make] : fitting) {
        SCOPED_TRACE(name);
        make();
        Start();
        EXPECT_THAT(Store().UntoldSetAsideFiles(), IsEmpty());
        EXPECT_THAT(Traced("error"), IsEmpty());
        // The empty file has no entry for "kept", so the default 0 comes back; the other stores
        // must give the 2 that was written, including those that hold it only in their log.
        EXPECT_EQ(Store().GetInt("kept"), name == "an empty file" ? 0 : 2);
        Close();
        EXPECT_FALSE(std::filesystem::exists(folder / "preferences.db.damaged-1"));
        for (const auto& file : std::filesystem::directory_iterator(folder)) std::filesystem::remove(file);
    }
}

TEST_F(LocalPlatformTest, AReadThatFailsAnywhereInAStartSetsNoSoundStoreAsideAndLosesNothing) {
    namespace fs = std::filesystem;
    using enum FailingReads::Failure;
    // The flag tells whether the failure lasts: an error once, an error for good, and a read that
    // returns too little once.
    constexpr std::array<std::pair<FailingReads::Failure, bool>, 3> FAILURES{
        {{Error, false}, {Error, true}, {Short, false}}};
    const ScopedVariable noTemporaryFolder("TMPDIR", (folder / "missing").string());
    FailingReads disk;
    const auto open = [&] { return std::make_unique<SqlitePreferences>(store); };
    for (const bool fits : {true, false}) {
        for (const auto& [name, make] : fits ? FittingStores() : UnfitStores()) {
            make();
            // Zero makes no read fail but still counts them. This first opening tells how many
            // reads a start and its closing need, and the loop below then fails each of them in
            // turn. With 12 reads, that makes 36 runs for the three kinds of failure.
            disk.FailRead(0);
            open().reset();
            const int reads = disk.Reads();
            RemoveAllFiles();
            for (const auto& [failure, persistently] : FAILURES) {
                for (int read = 1; read <= reads; ++read) {
                    SCOPED_TRACE(fmt::format("{}, read {} failing {}{}", name, read,
                                             failure == FailingReads::Failure::Short ? "short " : "",
                                             persistently ? "for good" : "once"));
                    make();
                    const auto found = StoreFiles(*this, "preferences.db");
                    disk.FailRead(read, failure, persistently);
                    // Two outcomes are right. The store may open in spite of the failure, and then
                    // must be judged as usual, or the start may refuse. What must not happen is a
                    // sound store set aside because of a bad read.
                    try {
                        const auto started = open();
                        if (fits) {
                            EXPECT_EQ(started->GetInt("kept"), name == "an empty file" ? 0 : 2);
                            EXPECT_THAT(started->UntoldSetAsideFiles(), IsEmpty());
                        } else {
                            EXPECT_THAT(started->UntoldSetAsideFiles(),
                                        ElementsAre(folder / "preferences.db.damaged-1"));
                        }
                    } catch (const std::runtime_error& refusal) {
                        // A refusal without a failed read would mean that the start turned down a
                        // store for no reason.
                        EXPECT_TRUE(disk.HasFailed()) << refusal.what();
                        // The store, or its log when it was one of its reads that failed.
                        EXPECT_THAT(refusal.what(),
                                    AnyOf(StartsWith("Your saved progress (" + store.string() +
                                                     ") could not be read."),
                                          StartsWith("Your saved progress (" + store.string() +
                                                     "-wal) could not be read.")));
                        // Nothing of a log is written into its file before the store has been read whole.
                        // Its index is made again from it whenever it is opened.
                        if (fits && found.contains("-wal")) {
                            // The file and its log must be exactly as found, or a start that then
                            // gave up would have changed the store. The index is left out of the
                            // comparison, since opening alone may rewrite it.
                            auto left = StoreFiles(*this, "preferences.db");
                            left.erase("-shm");
                            EXPECT_EQ(left,
                                      decltype(found)({{"", found.at("")}, {"-wal", found.at("-wal")}}));
                        }
                    }
                    // Once the disk reads again, the store is whole, or it is set aside as it was found.
                    disk.FailRead(0);
                    {
                        // The inner block closes the store before the files are compared.
                        const auto started = open();
                        if (fits) {
                            EXPECT_EQ(started->GetInt("kept"), name == "an empty file" ? 0 : 2);
                        }
                    }
                    // If the failed start had already begun to set the store aside, this one must
                    // finish under the same number and not begin a second copy.
                    EXPECT_FALSE(fs::exists(folder / "preferences.db.damaged-2"));
                    // A fitting store must leave no such files at all, and an unfit one must have
                    // arrived with all its bytes.
                    EXPECT_EQ(StoreFiles(*this, "preferences.db.damaged-1"),
                              fits ? decltype(found)() : found);
                    RemoveAllFiles();
                }
            }
        }
    }
}

TEST_F(LocalPlatformTest, AStoreWhoseLogCannotBeReadIsRefusedInWordsThatNameTheLog) {
    const std::string log = store.string() + "-wal";
    WriteDatabase(store, std::string(OWN_TABLES) + "INSERT INTO preferences VALUES ('kept', 2)", true);
    const auto found = StoreFiles(*this, "preferences.db");
    FailingReads disk;
    // Only the log is unreadable; the store file beside it is fine. Without the log the store
    // would look older than it is, so the start must refuse and name the log as the file to look
    // at.
    disk.FailEveryReadOf(log);
    EXPECT_THAT([this] { Start(); },
                ThrowsMessage<std::runtime_error>(StrEq(
                    "Your saved progress (" + log +
                    ") could not be read. The game does not start, so that it changes nothing in it. Check "
                    "that the file can be read, and start the game again.")));
    EXPECT_EQ(StoreFiles(*this, "preferences.db"), found);
    // Lifts the failure, after which the same files must open and give the value that was only in
    // the log.
    disk.FailRead(0);
    Start();
    EXPECT_EQ(Store().GetInt("kept"), 2);
    // Before the disk goes.
    Close();
}

TEST_F(LocalPlatformTest, ALogOrAnIndexWithoutItsFileIsSetAsideAndTold) {
    namespace fs = std::filesystem;
    const std::vector<std::pair<std::string, std::vector<std::string>>> alone{{"the log", {"-wal"}},
                                                                              {"the index", {"-shm"}},
                                                                              {"both", {"-wal", "-shm"}},
                                                                              {"a journal", {"-journal"}}};
    for (const auto& [name, ends] : alone) {
        SCOPED_TRACE(name);
        WriteDatabase(store, std::string(OWN_TABLES) + "INSERT INTO preferences VALUES ('kept', 2)", true);
        // The log and the index are made by a real database and then left alone by removing the
        // file they belong to. The loop removes those that this case does not want.
        std::filesystem::remove(store);
        for (const char* end : {"-wal", "-shm", "-journal"}) {
            if (std::ranges::find(ends, end) == ends.end()) std::filesystem::remove(store.string() + end);
        }
        // The database above uses a log and so leaves no journal, which is therefore written by
        // hand.
        if (name == "a journal") WriteFile("preferences.db-journal", std::string(600, 'j'));
        const auto found = StoreFiles(*this, "preferences.db");
        Start();
        // With no store file to name, the player is told of the first companion present. When both
        // the log and the index are left, that is the log, "preferences.db.damaged-1-wal".
        const fs::path kept = folder / ("preferences.db.damaged-1" + ends.front());
        EXPECT_EQ(Store().UntoldSetAsideFiles(), std::vector{kept});
        EXPECT_THAT(Traced("error"), ElementsAre(EndsWith("it is kept as " + kept.string())));
        Store().SetInt("works", 1);
        Close();
        EXPECT_EQ(StoreFiles(*this, "preferences.db.damaged-1"), found);
        RemoveAllFiles();
    }
}

TEST_F(LocalPlatformTest, AMarkLeftBesideAStoreThatFitsMovesNothing) {
    namespace fs = std::filesystem;
    const fs::path mark = folder / "preferences.db.damaged-1.moving";
    // A set-aside that could not move the files, and a backup put in their place since.
    WriteDatabase(store, "CREATE TABLE scores (name TEXT, score INTEGER)", true);
    WriteSetAsideMark(mark, store);
    // All files named by the mark go, and a fitting store takes their place. Following the mark
    // blindly would now move the player's good store away.
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(store.string() + end);
    WriteDatabase(store, std::string(OWN_TABLES) + "INSERT INTO preferences VALUES ('kept', 2)", true);
    Start();
    EXPECT_EQ(Store().GetInt("kept"), 2);
    EXPECT_THAT(Store().UntoldSetAsideFiles(), IsEmpty());
    EXPECT_THAT(Traced("error"), IsEmpty());
    Close();
    EXPECT_FALSE(fs::exists(mark));
    EXPECT_THAT(StoreFiles(*this, "preferences.db.damaged-1"), IsEmpty());
    RemoveAllFiles();

    // A backup put back as a copy keeps the size and the time of the file that it was made from.
    const fs::path backup = folder / "backup.db";
    // The primary key gives this database an index, as the backup's has, so that both files come
    // out equally large. The assertion below guards this, because files of different sizes would
    // not test the case.
    WriteDatabase(store, "CREATE TABLE scores (name TEXT PRIMARY KEY, score INTEGER)");
    WriteSetAsideMark(mark, store);
    WriteDatabase(backup,
                  "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value);"
                  "INSERT INTO preferences VALUES ('kept', 2)");
    ASSERT_EQ(fs::file_size(backup), fs::file_size(store));
    // With size and time equal, neither can tell the backup from the file that the mark was made
    // for. The start must still see that the store in place fits, keep it and drop the mark.
    fs::last_write_time(backup, fs::last_write_time(store));
    fs::rename(backup, store);
    Start();
    EXPECT_EQ(Store().GetInt("kept"), 2);
    EXPECT_THAT(Store().UntoldSetAsideFiles(), IsEmpty());
    Close();
    EXPECT_FALSE(fs::exists(mark));

    // A named pipe in the place of a mark names nothing, and the start does not wait on it.
    mkfifo(mark.c_str(), 0600);
    Start();
    EXPECT_EQ(Store().GetInt("kept"), 2);
    Close();
    EXPECT_FALSE(fs::exists(mark));
}

TEST_F(LocalPlatformTest, ASetAsideOverwritesNoFileOfAnEarlierOne) {
    // Each of these names belongs to a set-aside with number 1, though no
    // "preferences.db.damaged-1" itself exists. Looking only for that one would choose number 1
    // and overwrite the earlier file, so number 2 must be taken.
    for (const std::string earlier : {"preferences.db.damaged-1-wal", "preferences.db.damaged-1-shm",
                                      "preferences.db.damaged-1.untold"}) {
        SCOPED_TRACE(earlier);
        WriteFile(earlier, "earlier");
        WriteDatabase(store, "CREATE TABLE scores (name TEXT, score INTEGER)", true);
        const auto found = StoreFiles(*this, "preferences.db");
        Start();
        // Contains, not equality, because the ".untold" file of the earlier set-aside may add an
        // entry of its own.
        EXPECT_THAT(Store().UntoldSetAsideFiles(), Contains(folder / "preferences.db.damaged-2"));
        Close();
        EXPECT_EQ(StoreFiles(*this, "preferences.db.damaged-2"), found);
        if (!earlier.ends_with(".untold") && !earlier.ends_with(".moving")) {
            EXPECT_EQ(FileBytes(earlier), "earlier");
        }
        RemoveAllFiles();
    }

    // A start that ended halfway, and a file put in the place of one that it is to move since.
    WriteDatabase(store, "CREATE TABLE scores (name TEXT, score INTEGER)", true);
    const auto found = StoreFiles(*this, "preferences.db");
    WriteSetAsideMark(folder / "preferences.db.damaged-1.moving", store);
    // The mark already fixes number 1, so the start cannot switch to another number here. It must
    // stop when it finds the place of the index taken.
    WriteFile("preferences.db.damaged-1-shm", "earlier");
    EXPECT_THAT([this] { Start(); }, ThrowsMessage<std::runtime_error>(
                                         HasSubstr("could not put it aside to start afresh (File exists)")));
    EXPECT_EQ(FileBytes("preferences.db.damaged-1-shm"), "earlier");
    // The log is the first to move, so this also shows that it is not left under the new name when
    // the index cannot follow.
    EXPECT_EQ(StoreFiles(*this, "preferences.db"), found);
}

TEST_F(LocalPlatformTest, ASetAsideWhoseMarkCannotBeChangedAfterTheMovesSaysThatTheStoreIsPutAside) {
    namespace fs = std::filesystem;
    const fs::path aside = folder / "preferences.db.damaged-1";
    WriteDatabase(store, "CREATE TABLE scores (name TEXT, score INTEGER)", true);
    const auto found = StoreFiles(*this, "preferences.db");
    WriteSetAsideMark(folder / "preferences.db.damaged-1.moving", store);
    // A start that ended before the mark could say that it had moved nothing, and something in the place
    // of the mark that the move ends with, which then cannot be renamed onto it.
    fs::create_directory(folder / "preferences.db.damaged-1.untold");
    EXPECT_THAT([this] { Start(); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Your saved progress (" + store.string() +
                          ") cannot be read, and the game is putting it aside as " + aside.string() +
                          ", but could not finish the move (Is a directory). Nothing needs to be moved: "
                          "start the game again, and it finishes the move.")));
    // The files have already moved although the start threw, which is why the message tells the
    // player to move nothing.
    EXPECT_EQ(StoreFiles(*this, "preferences.db.damaged-1"), found);
    EXPECT_THAT(StoreFiles(*this, "preferences.db"), IsEmpty());

    fs::remove(folder / "preferences.db.damaged-1.untold");
    Start();
    // With the obstacle gone, the next start needs only to finish the mark, and it still reports
    // the copy.
    EXPECT_EQ(Store().UntoldSetAsideFiles(), std::vector{aside});
    Close();
    EXPECT_EQ(StoreFiles(*this, "preferences.db.damaged-1"), found);
}

TEST_F(LocalPlatformTest, ASetAsideCutShortSaysWhatIsTrueAndTheNextStartFinishesIt) {
    namespace fs = std::filesystem;
    const fs::path aside = folder / "preferences.db.damaged-1";
    const std::string putting = "Your saved progress (" + store.string() +
                                ") cannot be read, and the game is putting it aside as " + aside.string() +
                                ", but could not finish the move (Input/output error). Nothing needs to be "
                                "moved: start the game again, and it finishes the move.";
    // The files move in this order, and the mark changes last.
    const std::vector<std::pair<std::string, std::string>> failing{
        {"preferences.db-wal", "Your saved progress (" + store.string() +
                                   ") cannot be read, and the game could not put it aside to start afresh "
                                   "(Input/output error). Let "
                                   "the game change the folder that it is in, or move the file out of it, "
                                   "and start the game again."},
        {"preferences.db-shm", putting},
        {"preferences.db", putting},
        {"preferences.db.damaged-1.moving", putting},
    };
    for (const auto& [file, refusal] : failing) {
        SCOPED_TRACE(file);
        WriteDatabase(store, "CREATE TABLE scores (name TEXT, score INTEGER)", true);
        const auto found = StoreFiles(*this, "preferences.db");
        {
            // The failure lasts only for this block, so the second start finds a working disk and
            // can complete what the first one began.
            const FailingRenames disk(folder / file, EIO);
            EXPECT_THAT([this] { Start(); }, ThrowsMessage<std::runtime_error>(StrEq(refusal)));
        }
        Start();
        EXPECT_EQ(Store().UntoldSetAsideFiles(), std::vector{aside});
        EXPECT_THAT(Traced("error"), ElementsAre(EndsWith("it is kept as " + aside.string())));
        Close();
        EXPECT_EQ(StoreFiles(*this, "preferences.db.damaged-1"), found);
        RemoveAllFiles();
    }
}

TEST_F(LocalPlatformTest, ASetAsideWhoseFilesCannotAllBeLookedAtIsFinishedAndTold) {
    namespace fs = std::filesystem;
    // The names of the set-aside's marks are as long as a name may be, and that of its journal too long to
    // be looked at.
    const fs::path longStore =
        folder / std::string(NAME_MAX - std::string_view(".damaged-1.moving").size(), 's');
    // With a NAME_MAX of 255 the store's name has 238 characters. Adding ".damaged-1.moving",
    // which has 17, gives exactly 255, while ".damaged-1-journal" has 18 and gives 256, one too
    // many.
    const fs::path aside = longStore.string() + ".damaged-1";
    WriteDatabase(longStore, "CREATE TABLE scores (name TEXT, score INTEGER)");
    const std::string found = FileBytes(longStore.filename());
    WriteSetAsideMark(longStore.string() + ".damaged-1.moving", longStore);
    const auto start = [&] { return std::make_unique<SqlitePreferences>(longStore); };
    EXPECT_EQ(start()->UntoldSetAsideFiles(), std::vector{aside});
    EXPECT_EQ(FileBytes(aside.filename()), found);
    // Told until the player has been told, though not all of it can be looked at.
    EXPECT_EQ(start()->UntoldSetAsideFiles(), std::vector{aside});
}

TEST_F(LocalPlatformTest, AMarkIsNeitherMadeNorReadPastAStoreFileThatCannotBeLookedAt) {
    namespace fs = std::filesystem;
    WriteDatabase(store, "CREATE TABLE scores (name TEXT, score INTEGER)", true);
    const fs::path mark = folder / "preferences.db.damaged-1.moving";
    WriteSetAsideMark(mark, store);
    // The link leads to itself, so looking up any path through it fails with an error. That
    // differs from a file that is not there, and both functions must throw instead of taking the
    // store for missing.
    fs::create_directory_symlink("loop", folder / "loop");
    const fs::path unseen = folder / "loop/preferences.db";
    EXPECT_THROW(FilesLeftToMove(mark, unseen), fs::filesystem_error);
    EXPECT_THROW(WriteSetAsideMark(folder / "other.moving", unseen), fs::filesystem_error);
    // The failure must come before the new mark is made, or an empty one would be left behind.
    EXPECT_FALSE(fs::exists(folder / "other.moving"));
}

TEST_F(LocalPlatformTest, AMarkIsMadeOnlyWhereNothingStandsAndNeverThroughALink) {
    namespace fs = std::filesystem;
    WriteDatabase(store, "CREATE TABLE scores (name TEXT, score INTEGER)");
    WriteFile("theirs", "theirs");
    const fs::path mark = folder / "preferences.db.damaged-1.moving";
    // The link leads first to nothing and then to an existing file. A plain open for writing would
    // create "missing" in the one case and overwrite "theirs" in the other, so the mark must be
    // made only where no entry exists.
    for (const fs::path& target : {folder / "missing", folder / "theirs"}) {
        fs::create_symlink(target, mark);
        EXPECT_THROW(WriteSetAsideMark(mark, store), fs::filesystem_error);
        EXPECT_FALSE(fs::exists(folder / "missing"));
        EXPECT_EQ(FileBytes("theirs"), "theirs");
        fs::remove(mark);
    }
}

// Each entry of the folder, and what it is.
std::map<std::string, std::filesystem::file_type> Entries(const std::filesystem::path& folder) {
    // The kind is that of the entry itself, without following links, so a link appears as a link
    // even when it leads nowhere.
    std::map<std::string, std::filesystem::file_type> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        entries[entry.path().filename().string()] = entry.symlink_status().type();
    return entries;
}

TEST_F(LocalPlatformTest, AnythingButAFileBesideTheStoreStopsTheStartInPlainWordsAndIsNeverOpened) {
    namespace fs = std::filesystem;
    const fs::path elsewhere = folder / "elsewhere";
    // Two kinds share the name "a symbolic link", as the message is the same for both: one leads
    // to a missing file, the other to a real one whose contents must stay as they are.
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> kinds{
        {"a folder", [](const fs::path& at) { fs::create_directory(at); }},
        // Opened, it would keep the start waiting for good.
        {"a named pipe", [](const fs::path& at) { mkfifo(at.c_str(), 0600); }},
        {"a symbolic link", [&](const fs::path& at) { fs::create_symlink(elsewhere / "missing", at); }},
        {"a symbolic link",
         [&](const fs::path& at) {
             fs::create_symlink(elsewhere / "theirs", at);
             WriteFile("elsewhere/theirs", "theirs");
         }},
    };
    // The names matter. Those ending in "log" belong to stores that hold 2 at "kept", and the
    // check after the last start relies on that ending.
    const Stores stores{
        {"a store with everything in its log",
         [&] {
             WriteDatabase(store, std::string(OWN_TABLES) + "INSERT INTO preferences VALUES ('kept', 2)",
                           true);
         }},
        {"a store without a log",
         [&] {
             WriteDatabase(store, std::string(OWN_TABLES) + "INSERT INTO preferences VALUES ('kept', 2)");
         }},
        {"a store that does not fit", [&] { WriteFile("preferences.db", "volume=7\n"); }},
        {"no store", [] {}},
    };
    for (const auto& [storeName, makeStore] : stores) {
        for (const std::string end : {"-wal", "-shm", "-journal"}) {
            for (const auto& [kind, make] : kinds) {
                SCOPED_TRACE(fmt::format("{}, {}, {}", storeName, end, kind));
                fs::create_directory(elsewhere);
                makeStore();
                const fs::path companion = store.string() + end;
                const std::string name = companion.filename().string();
                // Kept so that the companion can be put back later. For the store whose contents
                // are all in its log, the value 2 would be gone without it.
                const auto was = fs::exists(companion) ? std::optional(FileBytes(name)) : std::nullopt;
                fs::remove(companion);
                make(companion);
                // Only names and kinds are compared, since reading a named pipe would wait for a
                // writer.
                const auto found = Entries(folder);
                EXPECT_THAT([this] { Start(); },
                            ThrowsMessage<std::runtime_error>(StrEq(
                                fmt::format("Your saved progress ({}) cannot be used while {} beside it is "
                                            "{}. Move {} out of the way, and start the game again.",
                                            store.string(), companion.string(), kind, name))));
                EXPECT_EQ(Entries(folder), found);
                // The folder holds "theirs" in just one of the four kinds. A "missing" file here
                // would mean that the start had written through the dangling link.
                EXPECT_THAT(Entries(elsewhere), AnyOf(IsEmpty(), ElementsAre(Key("theirs"))));
                if (fs::exists(elsewhere / "theirs")) {
                    EXPECT_EQ(FileBytes("elsewhere/theirs"), "theirs");
                }

                // Once a file or nothing is there, the game starts as it would have.
                fs::remove(companion);
                if (was) WriteFile(name, *was);
                Start();
                // The store that does not fit is set aside and replaced by a new one, which like
                // the case without a store gives 0.
                EXPECT_EQ(Store().GetInt("kept"), storeName.ends_with("log") ? 2 : 0);
                Close();
                RemoveAllFiles();
            }
        }
    }
}

// As root, SQLite gives a log that it opens for writing the owner of its database.
TEST_F(LocalPlatformTest, TheJudgementOfAStoreOpensNothingForWriting) {
    for (const bool fits : {true, false}) {
        for (const auto& [name, make] : fits ? FittingStores() : UnfitStores()) {
            SCOPED_TRACE(name);
            make();
            // The companions get another owner than the store. If the judgement opened the log for
            // writing as root, SQLite would change the log's owner to 4321, and the watch would
            // report the changed attribute.
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                chown(entry.path().c_str(), 1234, 1234);
            }
            chown(store.c_str(), 4321, 4321);
            // Set up after the files and their owners are in place, so that the test's own changes
            // are not reported. Without IN_NONBLOCK the read below would wait forever in the good
            // case, in which there is no event.
            const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
            // IN_CLOSE_WRITE also reports a file that was opened for writing and closed without a
            // change, which comparing bytes would miss.
            inotify_add_watch(watch, folder.c_str(),
                              IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVE);
            EXPECT_EQ(JudgeStoreFile(store, OWN_STATEMENTS), fits ? StoreFit::Fits : StoreFit::DoesNotFit);
            std::array<char, 4096> events{};
            EXPECT_LE(read(watch, events.data(), events.size()), 0);
            close(watch);
            RemoveAllFiles();
        }
    }
}

TEST_F(LocalPlatformTest, AStoreWhoseCompanionsCannotBeLookedAtIsNotJudged) {
    // As long as a name may be: the names of the files beside it are too long to be looked at.
    const std::filesystem::path longest = folder / std::string(NAME_MAX, 'p');
    // With a NAME_MAX of 255, "-wal" makes 259 characters. The answer is Unknown even though no
    // store exists yet, and again below with a sound store in place, because a log that cannot be
    // ruled out may change the verdict.
    EXPECT_EQ(JudgeStoreFile(longest, OWN_STATEMENTS), StoreFit::Unknown);
    WriteDatabase(store, std::string(OWN_TABLES) + "INSERT INTO preferences VALUES ('kept', 2)");
    std::filesystem::copy_file(store, longest);
    EXPECT_EQ(JudgeStoreFile(longest, OWN_STATEMENTS), StoreFit::Unknown);
}

TEST_F(LocalPlatformTest, AStartThatCannotLookAtTheStoreOrAFileBesideItSaysWhyInPlainWords) {
    namespace fs = std::filesystem;
    const auto refusal = [](const fs::path& file, const std::string& reason) {
        return ThrowsMessage<std::runtime_error>(StrEq(
            "Your saved progress cannot be used: " + file.string() + " cannot be opened (" + reason +
            "). Check that the file and its folder can be read and written, and start the game again."));
    };
    // Its journal's name is too long to be looked at, and those of its log and its index are not.
    const fs::path longStore = folder / std::string(NAME_MAX - std::string_view("-wal").size(), 'p');
    WriteDatabase(folder / "sound.db", std::string(OWN_TABLES));
    fs::copy_file(folder / "sound.db", longStore);
    EXPECT_THAT([&] { const SqlitePreferences opened(longStore); },
                refusal(longStore.string() + "-journal", "File name too long"));
}

TEST_F(LocalPlatformTest, AStoreThatIsASymbolicLinkStopsTheStartAndNothingIsWrittenWhereItLeads) {
    namespace fs = std::filesystem;
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directory(elsewhere);
    WriteDatabase(elsewhere / "theirs.db",
                  std::string(OWN_TABLES) + "INSERT INTO preferences VALUES ('kept', 2)");
    const std::string theirs = FileBytes("elsewhere/theirs.db");
    // The first target is relative and names the link itself, the second does not exist, and the
    // third is a sound store that would open well. All are refused with the same message, so the
    // verdict depends on the link and not on its target.
    const std::vector<std::pair<std::string, fs::path>> links{
        {"to itself", "preferences.db"},
        {"to nothing", elsewhere / "missing.db"},
        {"to a store elsewhere", elsewhere / "theirs.db"},
    };
    for (const auto& [where, target] : links) {
        SCOPED_TRACE(where);
        fs::create_symlink(target, store);
        EXPECT_THAT(
            [this] { Start(); },
            ThrowsMessage<std::runtime_error>(
                StrEq("Your saved progress (" + store.string() +
                      ") is a symbolic link, and the game writes through none. Put the file that it leads to "
                      "in its place, or move the link out of the way, and start the game again.")));
        EXPECT_EQ(fs::read_symlink(store), target);
        fs::remove(store);
        // No companion file may appear beside the link, nor beside the target in the check that
        // follows.
        EXPECT_EQ(Entries(folder),
                  (std::map<std::string, fs::file_type>{{"elsewhere", fs::file_type::directory}}));
        EXPECT_EQ(Entries(elsewhere),
                  (std::map<std::string, fs::file_type>{{"theirs.db", fs::file_type::regular}}));
        EXPECT_EQ(FileBytes("elsewhere/theirs.db"), theirs);
    }
}

TEST_F(LocalPlatformTest, ALongTextSurvivesChangesAnywhereInIt) {
    std::string text(200000, 'a');
    // The edit is made in the test's own copy, and the whole text is then stored again. The copy
    // is therefore the expected value after each restart.
    const auto change = [&](std::size_t at, std::size_t length, const std::string& bytes) {
        Store().SetString("long", text.replace(at, length, bytes));
    };
    // The edits go on from one another: the length runs from 200000 to 200002, 200009, 65536 and
    // 65540 bytes, and ends at 5. They cover an unchanged text, a longer end, an insertion that
    // shifts what follows, a cut and an append at 65536, and a short text stored right after the
    // key was deleted.
    const std::vector<std::function<void()>> changes{
        [&] { change(0, 0, ""); },
        [&] { change(199999, 1, "end"); },
        [&] { change(70000, 0, "\u20ac"), change(190000, 1, "later"); },
        [&] { change(1 << 16, std::string::npos, ""); },
        [&] { change(1 << 16, 0, "more"); },
        [&] { Store().DeleteKey("long"), change(5, std::string::npos, ""); },
    };
    Start();
    for (const auto& apply : changes) {
        apply();
        Restart();
        // Compared inside ASSERT_TRUE, so that a failure prints the index of the edit and not the
        // long texts.
        ASSERT_TRUE(Store().GetString("long") == text) << &apply - changes.data();
    }
}

TEST_F(LocalPlatformTest, AFullDiskLeavesTheLastGoodValueAndALaterSaveCatchesUp) {
    const std::string large(1 << 20, 'n');
    Start();
    Store().SetString("record", "good");
    ASSERT_TRUE(Store().Save());
    {
        const FullDisk full;
        Store().SetString("record", large);
        EXPECT_FALSE(Store().Save());
        EXPECT_THAT(Traced("error"), ElementsAre(HasSubstr("cannot save")));
        // Closed while the disk is still full, so that closing cannot save the large text after
        // all. The next start must then find the last value that was saved.
        Close();
    }
    Start();
    EXPECT_EQ(Store().GetString("record"), "good");
    {
        const FullDisk full;
        Store().SetString("record", large);
        EXPECT_FALSE(Store().Save());
    }
    // Nothing is set again before this save. It succeeds only if the failed one kept its change in
    // memory to be written later.
    EXPECT_TRUE(Store().Save());
    Restart();
    EXPECT_EQ(Store().GetString("record").size(), large.size());
}

TEST_F(LocalPlatformTest, AStoreThatCannotBeWrittenStopsTheStartAndStaysAsItWas) {
    namespace fs = std::filesystem;
    for (const std::string end : {"", "-wal", "-shm"}) {
        SCOPED_TRACE(end);
        // A log and an index are left only by a killed database, so the last argument is true for
        // those two cases and false for the store file itself.
        WriteDatabase(store, std::string(OWN_TABLES) + "INSERT INTO preferences VALUES ('kept', 1)",
                      !end.empty());
        const fs::path file = store.string() + end;
        const auto stored = StoreFiles(*this, "preferences.db");
        // Writing is taken from the owner, the group and the others alike, while reading stays
        // possible. The store can be judged as fitting, but no change could be kept, so the start
        // must refuse and name the one file concerned.
        fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        {
            const HeedingFileModes player;
            EXPECT_THAT([this] { Start(); },
                        ThrowsMessage<std::runtime_error>(StrEq(
                            "Your saved progress cannot be kept: " + file.string() +
                            " is read-only. Let the game write to that file, and start the game again.")));
        }
        EXPECT_EQ(StoreFiles(*this, "preferences.db"), stored);

        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
        Start();
        // The refused start must have left the store usable once the permission is back.
        EXPECT_EQ(Store().GetInt("kept"), 1);
        Close();
        RemoveAllFiles();
    }
}

TEST_F(LocalPlatformTest, SettingsOverlayTheBundledOnes) {
    WriteFile("bundled.json", R"({"url": "", "ids": {"a": "1", "b": "2"}, "form": false})");
    WriteFile("own.json", R"({"url": "https://example.org", "ids": {"b": "3"}, "extra": 4})");
    const Settings settings = Settings::Load(folder / "bundled.json", folder / "own.json");
    EXPECT_EQ(settings.GetString("url"), "https://example.org");
    // Nested objects are merged key by key: "a" keeps the bundled 1 and "b" takes the player's 3,
    // which together read "13". Replacing the whole of "ids" would lose "a".
    EXPECT_EQ(settings.GetString("ids/a") + settings.GetString("ids/b"), "13");
    EXPECT_FALSE(settings.GetBool("form", true));
    EXPECT_EQ(settings.GetInt("extra"), 4);
    // The path goes on below "url", which is a text and not an object, so the fallback is
    // returned.
    EXPECT_EQ(settings.GetString("url/deeper", "none"), "none");
}

TEST_F(LocalPlatformTest, BundledSettingsThatCannotBeUsedStopTheStartInPlainWords) {
    WriteFile("list.json", "[1]");
    for (const auto& [name, problem] :
         {std::pair{"missing.json", "cannot be read"}, std::pair{"list.json", "not a JSON object"}}) {
        EXPECT_THAT([&] { Settings::Load(folder / name, folder / "own.json"); },
                    ThrowsMessage<std::runtime_error>(
                        StrEq("The game cannot use its own settings in " + (folder / name).string() + " (" +
                              problem + "). Install the game again, and start the game again.")));
    }
}

TEST_F(LocalPlatformTest, AFaultySettingIsNamedInOneLineAndItsBundledValueStands) {
    struct Case {
        std::string text;
        std::string named;
        /// The server, the token, the app key and the rewarded unit.
        std::string values;
    };
    // The server and the token are empty in the bundled settings, which leaves nothing before the
    // first two bars.
    const std::string bundled = " |  | local-mediation-key | rewarded_main";
    // A text that cannot be parsed as an object is ignored as a whole, so the bundled values
    // remain. In the last two cases only the setting of the wrong type is ignored: the token
    // beside the faulty server, and the unit beside the faulty key, still apply.
    const std::vector<Case> cases{
        {R"({"BEARER_TOKEN": "s3cret)", "not valid JSON", bundled},
        {"", "not valid JSON", bundled},
        {"[1]", "not a JSON object", bundled},
        {std::string(100000, '['), "nested too deeply", bundled},
        {R"({"GAME_SERVER": 5, "BEARER_TOKEN": "s3cret"})", "\"GAME_SERVER\" must be of type string",
         " | s3cret | local-mediation-key | rewarded_main"},
        {R"({"mediation": {"app_key": ["s3cret"], "rewarded_unit": "own"}, "GAME_SERVER": "https://a.example"})",
         "\"mediation/app_key\"", "https://a.example |  | local-mediation-key | own"},
    };
    const auto values = [] {
        const auto& settings = Service<Settings>();
        return fmt::format("{} | {} | {} | {}", settings.GetString("GAME_SERVER"),
                           settings.GetString("BEARER_TOKEN"), settings.GetString("mediation/app_key"),
                           settings.GetString("mediation/rewarded_unit"));
    };
    for (const Case& faulty : cases) {
        WriteFile("settings.json", faulty.text);
        Start();
        EXPECT_EQ(values(), faulty.values) << faulty.named;
        // One line must name both the file and the problem, without quoting the token. The first
        // text breaks off inside the token, where an error message that repeats the input would
        // reveal it.
        EXPECT_THAT(Traced("error"),
                    ElementsAre(AllOf(HasSubstr((folder / "settings.json").string()), HasSubstr(faulty.named),
                                      Not(HasSubstr("\n")), Not(HasSubstr("s3cret")))));
        Close();
    }

    std::filesystem::remove(folder / "settings.json");
    // A folder in the place of the file exists but cannot be read as one. The start goes on with
    // the bundled values and reports it.
    std::filesystem::create_directory(folder / "settings.json");
    Start();
    EXPECT_EQ(values(), bundled);
    EXPECT_THAT(Traced("error"), ElementsAre(HasSubstr("settings.json: cannot be read")));
}

TEST_F(LocalPlatformTest, TheDataFolderIsCanonicalAndAnImpossibleOneIsNamed) {
    // The link leads back to the folder that contains it, so "link/new/" is the same place as
    // "new". The result must have neither the link nor the closing slash.
    std::filesystem::create_directory_symlink(folder, folder / "link");
    EXPECT_EQ(Folders::Open(folder / "link/new/").persistent.string(), (folder / "new").string());
    WriteFile("file", "");
    // The parent of the wanted folder is a plain file, so it cannot be created, and the message
    // names the path as it was asked for.
    EXPECT_THAT([this] { Folders::Open(folder / "file/data"); },
                ThrowsMessage<std::runtime_error>(StrEq(
                    "The game cannot write to its data folder " + (folder / "file/data").string() +
                    " (Not a directory). Let the game write to that folder, or name another with --data, and "
                    "start the game again.")));
}

TEST_F(LocalPlatformTest, OnlyWebMailAndStoreAddressesAreOpened) {
    Start();
    // The web address contains shell characters and must arrive unchanged. The file address, the
    // text that looks like an option and the empty one must open nothing.
    for (const char* address : {"https://example.org/?a=$(b)", "file:///etc/passwd", "--help", "",
                                "mailto:a@example.org", "market://details?id=a"}) {
        Service<AddressOpener>().Open(address);
    }
    EXPECT_THAT(Traced("open"),
                ElementsAre("https://example.org/?a=$(b)", "mailto:a@example.org", "market://details?id=a"));
}

TEST_F(LocalPlatformTest, ASecondStartHandsItsLinkToTheFirst) {
    // Held by a pointer so that the first instance can be ended in the middle of the test.
    auto first = std::make_unique<SingleInstance>(folder);
    EXPECT_TRUE(first->IsFirst());
    EXPECT_THAT(first->PollLinks(), IsEmpty());
    for (const char* link : {"tessalydl://event", "tessalydl://journey"}) {
        // The same folder spelled differently, which must still lead to the same lock.
        const SingleInstance second(folder / ".");
        EXPECT_FALSE(second.IsFirst());
        EXPECT_TRUE(second.HandOver(link));
        // A link with a line break is refused, as neither of its halves may turn up among the
        // links polled below.
        EXPECT_FALSE(second.HandOver("two\nlinks"));
    }
    EXPECT_THAT(first->PollLinks(), ElementsAre("tessalydl://event", "tessalydl://journey"));
    // Polling takes the links out, so each is delivered once.
    EXPECT_THAT(first->PollLinks(), IsEmpty());
    first.reset();
    // Ending the first instance frees the lock, and the next one becomes the first.
    EXPECT_TRUE(SingleInstance(folder).IsFirst());
}

TEST_F(LocalPlatformTest, TheLockIsTakenOnlyOnAFileOfItsOwn) {
    namespace fs = std::filesystem;
    const fs::path lock = folder / "running.lock";
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directory(elsewhere);
    WriteFile("elsewhere/theirs", "theirs");
    // The two links differ in their target: opening the lock through the first would create a file
    // elsewhere, and through the second would touch one that belongs to somebody else.
    const std::vector<std::pair<std::string, std::function<void()>>> kinds{
        {"a symbolic link", [&] { fs::create_symlink(elsewhere / "missing", lock); }},
        {"a symbolic link", [&] { fs::create_symlink(elsewhere / "theirs", lock); }},
        {"a folder", [&] { fs::create_directory(lock); }},
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        make();
        EXPECT_THAT([this] { const SingleInstance running(folder); },
                    ThrowsMessage<std::runtime_error>(
                        StrEq("The game cannot use " + lock.string() + ", which is " + kind +
                              ". Move it out of the way, and start the game again.")));
        EXPECT_FALSE(fs::exists(elsewhere / "missing"));
        EXPECT_EQ(FileBytes("elsewhere/theirs"), "theirs");
        fs::remove(lock);
    }
    // Once the obstacles are gone, the lock is made as a regular file; symlink_status looks at the
    // entry itself, so a link to such a file would not pass.
    EXPECT_TRUE(SingleInstance(folder).IsFirst());
    EXPECT_EQ(fs::symlink_status(lock).type(), fs::file_type::regular);
}

TEST(DesktopFactsTest, NamesTheLanguageOfALocale) {
    // The language comes from the part before the underscore or hyphen, and an encoding behind a
    // dot does not matter. "C" counts as English, and a code that is not known gives "Unknown"
    // instead of a failure.
    const std::map<std::string, std::string> languages = {{"fr_FR", "French"},     {"zh_CN.UTF-8", "Chinese"},
                                                          {"pt-BR", "Portuguese"}, {"id_ID", "Indonesian"},
                                                          {"C.UTF-8", "English"},  {"qq_QQ", "Unknown"}};
    for (const auto& [locale, language] : languages)
        EXPECT_EQ(ReadDesktopFacts(locale).systemLanguage, language);
}

}  // namespace
}  // namespace platform

/*
 * Runs RefusedPacks against real files in temporary folders, pinning down both its text format and
 * how it saves. A line holds a version of eight lowercase hex digits, one space, a name and a
 * newline. The list is read on construction, changed in memory by Add and put on disk by Save, so
 * tests save one object and then construct another on the same path or compare the raw text. The
 * new file is made beside the target as "refused.new" and must be gone after Save, whether it
 * succeeds or fails.
 */
#include "engine/assets/refused_packs.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/full_disk.h"
#include "support/odd_entries.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
namespace fs = std::filesystem;

TEST(RefusedPacks, AreKeptFromOneRunToTheNextByNameAndVersion) {
    const TempFolder folder;
    const auto file = folder.Path() / "refused";
    RefusedPacks first(file);
    EXPECT_TRUE(first.Add("journey7", "0a1b2c3d"));
    // A repeat returns false just as an unusable entry does, so false alone does not mean that the
    // pack is missing from the list.
    EXPECT_FALSE(first.Add("journey7", "0a1b2c3d"));
    EXPECT_FALSE(first.Add("unknown", "")) << "a pack that cannot be told from another of its name";
    ASSERT_TRUE(first.Save());

    const RefusedPacks later(file);
    EXPECT_TRUE(later.Contains("journey7", "0a1b2c3d"));
    EXPECT_FALSE(later.Contains("journey7", "ffffffff"));
    EXPECT_FALSE(later.Contains("unknown", ""));
}

TEST(RefusedPacks, ADamagedOrOverlargeFileOnlyForgets) {
    struct Case {
        const char* name;
        std::string text;
        bool kept;
    };
    // Bad lines are skipped singly, so a good line after them still counts. A last line with no
    // newline is dropped even if it looks whole: "0a1b2c3e journ" could be the start of a longer
    // name. The binary text needs its length of 21 because it begins with a zero byte, which would
    // otherwise end it at once. An overlarge file is dropped entirely, including its good first
    // line.
    const Case cases[] = {
        {"lines without a version or a name", "\n \n0a1b2c3d\n0a1b2c3d \n 0a1b2c3d\n0a1b2c3d journey7\n",
         true},
        {"a last line cut short", "0a1b2c3d journey7\n0a1b2c3e journ", true},
        {"binary", std::string("\0\xff 0a1b2c3d\0journey7\n", 21), false},
        {"larger than the most that is kept", "0a1b2c3d journey7\n" + std::string(1 << 20, 'x'), false},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        const TempFolder folder;
        folder.Write("refused", damaged.text);
        const RefusedPacks read(folder.Path() / "refused");
        EXPECT_EQ(read.Contains("journey7", "0a1b2c3d"), damaged.kept);
        EXPECT_FALSE(read.Contains("journ", "0a1b2c3e"));
    }
}

TEST(RefusedPacks, APipeInThePlaceOfTheFileIsNotWaitedOnAndIsReplaced) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "refused";
    // Opening a pipe normally blocks until its other end is opened, so a plain open here would
    // hang the test instead of failing it.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    RefusedPacks refused(file);
    EXPECT_FALSE(refused.Contains("journey7", "0a1b2c3d"));
    ASSERT_TRUE(refused.Add("journey7", "0a1b2c3d"));
    ASSERT_TRUE(refused.Save());
    EXPECT_TRUE(RefusedPacks(file).Contains("journey7", "0a1b2c3d"));
}

TEST(RefusedPacks, TheFileIsWrittenAnewWithOnlyWhatTheGameWrites) {
    std::string garbage;
    // The product wraps as unsigned and the cast keeps its low eight bits after the shift, so the
    // bytes look random but are the same on each run: 0 gives 0x00, 1 gives 0xbb.
    for (unsigned at = 0; at < 400; ++at) garbage += static_cast<char>(at * 2654435761u >> 13);
    const std::string notes = "The quick brown fox\nuser=ada home=/home/ada\nDEADBEEF journey8\n";
    struct Case {
        const char* name;
        std::string text;
        bool linked;
    };
    // Each text has exactly one acceptable line, so all cases share one expected result. The near
    // misses have seven digits, nine digits, a "g", a second space, a space within the name and a
    // letter outside ASCII.
    const Case cases[] = {
        {"garbage", "0a1b2c3d journey7\n" + garbage + "\n", false},
        {"a link to a text file", "0a1b2c3d journey7\n" + notes, true},
        {"names and versions not of the game's form",
         "0a1b2c3 journey7\n0a1b2c3d0 journey7\n0a1b2c3g journey7\n0a1b2c3d  journey7\n"
         "0a1b2c3d journey 7\n0a1b2c3d journ\xc3\xa9y7\n0a1b2c3d journey7\n",
         false},
    };
    for (const Case& found : cases) {
        SCOPED_TRACE(found.name);
        const TempFolder folder;
        const auto file = folder.Path() / "refused";
        folder.Write(found.linked ? "notes.txt" : "refused", found.text);
        // The target is relative, so it resolves within the temporary folder. Save has to replace
        // the link itself, leaving notes.txt as it was.
        if (found.linked) std::filesystem::create_symlink("notes.txt", file);
        RefusedPacks refused(file);
        ASSERT_TRUE(refused.Add("journey9", "deadbeef"));
        ASSERT_TRUE(refused.Save());
        EXPECT_EQ(folder.Read("refused"), "0a1b2c3d journey7\ndeadbeef journey9\n");
        if (found.linked) {
            EXPECT_EQ(folder.Read("notes.txt"), found.text);
        }
    }
    // What the game could not read back is not kept either.
    RefusedPacks refused;
    // Add applies the same form as reading does; a name with a newline, for instance, would split
    // into two lines in the file.
    for (const char* version : {"", "1", "0A1B2C3D", "0a1b2c3d "})
        EXPECT_FALSE(refused.Add("journey7", version));
    for (const char* name : {"", "journey 7", "journey\n7", "journ\xc3\xa9y7"})
        EXPECT_FALSE(refused.Add(name, "0a1b2c3d"));
}

TEST(RefusedPacks, AFileThatCannotBeReplacedLeavesNothingBesideIt) {
    const TempFolder folder;
    const auto file = folder.Path() / "refused";
    // A directory that is not empty cannot be replaced by renaming a file onto it, which makes
    // Save fail at its last step.
    std::filesystem::create_directories(file / "inside");
    RefusedPacks refused(file);
    ASSERT_TRUE(refused.Add("journey7", "0a1b2c3d"));
    EXPECT_FALSE(refused.Save());
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        left.push_back(entry.path());
    // The iterator gives a directory before its contents, so the order is fixed, and a leftover
    // new file would show up as a third path.
    EXPECT_THAT(left, ElementsAre(file, file / "inside"));
}

// What stands at the name of the file being written is removed, never written through or into: a link's file,
// wherever it is, stays as it was.
TEST(RefusedPacks, TheNewFileIsMadeAfreshWhateverStandsAtItsName) {
    const OddEntries odd;
    for (const OddEntries::Entry& found : odd.All()) {
        SCOPED_TRACE(found.name);
        odd.Renew();
        const TempFolder folder;
        const fs::path file = folder.Path() / "refused";
        found.make(folder.Path() / "refused.new");
        RefusedPacks refused(file);
        ASSERT_TRUE(refused.Add("journey7", "15170eab"));
        EXPECT_TRUE(refused.Save());
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
        EXPECT_EQ(folder.Read("refused"), "15170eab journey7\n");
        // symlink_status looks at the entry itself. Plain exists follows links and would report a
        // dangling link as absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Path() / "refused.new")));
        EXPECT_EQ(odd.Notes(), OddEntries::NOTES);
        EXPECT_FALSE(odd.SomethingWhereTheDanglingLinkLeads());
    }
}

TEST(RefusedPacks, AFileThatCannotBeWrittenWholeLeavesTheOldOne) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "refused";
    RefusedPacks refused(file);
    ASSERT_TRUE(refused.Add("journey7", "0a1b2c3d"));
    ASSERT_TRUE(refused.Save());
    const std::string kept = folder.Read("refused");
    // Each of these lines takes at least 40 bytes, so 26 of them already exceed the 1024 given to
    // FullDisk below.
    for (size_t index = 0; index < RefusedPacks::MOST_KEPT; ++index)
        refused.Add("a_rather_long_name_of_a_pack_" + std::to_string(index), "0a1b2c3d");
    {
        const FullDisk full(1024);
        EXPECT_FALSE(refused.Save());
    }
    EXPECT_EQ(folder.Read("refused"), kept);
    EXPECT_FALSE(fs::exists(folder.Path() / "refused.new"));
}

TEST(RefusedPacks, KeepTheLatestOnly) {
    const TempFolder folder;
    RefusedPacks refused(folder.Path() / "refused");
    // The bound is inclusive, which adds one entry more than is kept: only journey0, the oldest,
    // has to give way.
    for (size_t index = 0; index <= RefusedPacks::MOST_KEPT; ++index)
        refused.Add("journey" + std::to_string(index), "0a1b2c3d");
    ASSERT_TRUE(refused.Save());
    const RefusedPacks later(folder.Path() / "refused");
    EXPECT_FALSE(later.Contains("journey0", "0a1b2c3d"));
    EXPECT_TRUE(later.Contains("journey1", "0a1b2c3d"));
    EXPECT_TRUE(later.Contains("journey" + std::to_string(RefusedPacks::MOST_KEPT), "0a1b2c3d"));
}

}  // namespace
}  // namespace engine

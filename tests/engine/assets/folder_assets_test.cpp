/*
 * Checks which of three answers FolderAssets gives for a name: the file's whole text, nothing, or
 * an UnreadableFile exception. The fixture lays out a real folder, and the tests arm
 * FailingFileReads with a path and a kind of failure before they read. The last test needs no
 * failures and checks names that lead out of the folder.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_source.h"
#include "engine/base/whole_file.h"
#include "support/failing_file_reads.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using namespace testing;
using Failure = FailingFileReads::Failure;

class FolderAssetsTest : public Test {
protected:
    void SetUp() override {
        folder.Write("texts/English.json", TEXT);
        // A folder with a file's name, for the case of something that exists but cannot be read as
        // a file.
        std::filesystem::create_directories(folder.Path() / "levels/classic.json");
    }

    static constexpr std::string_view TEXT = R"({"hello": "Hello"})";
    TempFolder folder;
    // Declared after the folder whose path it takes, as members are initialised in that order.
    // SetUp writes the files later, so they must be found at the time of reading.
    const FolderAssets assets{folder.Path()};
    FailingFileReads disk;
};

TEST_F(FolderAssetsTest, AFileIsReadWholeEvenWhenItsFirstReadFails) {
    for (const Failure failure : {Failure::Error, Failure::Short}) {
        SCOPED_TRACE(failure == Failure::Error ? "an error" : "a short read");
        disk.Fail(folder.Path() / "texts/English.json", failure);
        EXPECT_EQ(assets.Read("texts/English.json"), TEXT);
        // Without this the test would also pass if the failure had never been met.
        EXPECT_TRUE(disk.HasFailed());
    }
}

TEST_F(FolderAssetsTest, OnlyAFileThatIsThereButCannotBeReadIsRefusedAndNamed) {
    // What is not there, or is no file, is missing as ever: some of the game's files may be.
    for (const char* name :
         {"texts/French.json", "levels/classic.json", "texts/English.json/x", "../x.json"}) {
        SCOPED_TRACE(name);
        // Armed for these names too, so that a failing read cannot turn a missing file into a
        // refused one.
        disk.Fail(folder.Path() / name, Failure::Always);
        EXPECT_EQ(assets.Read(name), std::nullopt);
    }
    const std::filesystem::path file = folder.Path() / "texts/English.json";
    disk.Fail(file, Failure::Always);
    try {
        assets.Read("texts/English.json");
        ADD_FAILURE() << "the file was taken as read";
    } catch (const UnreadableFile& unreadable) {
        EXPECT_EQ(unreadable.file, file);
        EXPECT_THAT(unreadable.Message(), StartsWith("The game's file " + file.string() +
                                                     " could not be read (Input/output error)."));
    }
}

TEST(FolderAssets, NothingOutsideTheFolderIsSeenOrRead) {
    const TempFolder folder;
    folder.Write("assets/texts/English.json", "{}");
    folder.Write("outside.json", "{}");
    // The root is a subfolder, so outside.json really exists beside it and is not refused merely
    // for being absent.
    const FolderAssets assets{folder.Path() / "assets"};
    ASSERT_TRUE(assets.Contains("texts/English.json"));
    // The absolute path matters because joining one to a folder with the / operator drops the
    // folder.
    const std::string outside[] = {"../outside.json", "texts/../../outside.json",
                                   (folder.Path() / "outside.json").string()};
    for (const std::string& name : outside) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(assets.Contains(name));
        EXPECT_EQ(assets.Read(name), std::nullopt);
    }
}

}  // namespace
}  // namespace engine

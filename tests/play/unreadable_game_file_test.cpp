/*
 * Makes one undisturbed start to learn which of the game's own files it opens and what it stores,
 * then repeats that start for every such file and kind of read failure. A failure that happens
 * once must leave the same store as the undisturbed start; one that lasts must refuse the start,
 * name the file and leave the store as it was.
 */
#include <algorithm>
#include <filesystem>

#include "engine/assets/asset_source.h"
#include "engine/base/whole_file.h"
#include "support/committed_store.h"
#include "support/failing_file_reads.h"
#include "support/play_test.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;
using Failure = FailingFileReads::Failure;
using nlohmann::json;

class UnreadableGameFileTest : public PlayTest {
protected:
    // Every start is set to this moment, so that stored values that depend on the clock agree
    // between the runs compared.
    inline static const engine::DateTime START{2026, 3, 5, 11};

    void StartToHome() {
        SetClock(START);
        LaunchToMain();
        AwaitScreen("PortalScreen");
        Wait(2);
    }

    // Those of the game's own, not of the data folder.
    static std::vector<fs::path> GameFiles(const std::vector<fs::path>& opened) {
        const fs::path own = engine::BuiltInAssetFolder();
        std::vector<fs::path> files;
        std::ranges::copy_if(opened, std::back_inserter(files), [&own](const fs::path& file) {
            // Paths are compared part by part, and a file belongs to the game if the whole folder
            // path matched: /g/assets takes in /g/assets/a.json but not /g/assets2/a.json.
            return std::ranges::mismatch(own, file).in1 == own.end();
        });
        return files;
    }

    FailingFileReads disk;
};

// A classic player with the journeys locked: no daily challenge has been won. What the game's files decide
// for them, such as whether the journeys open, is stored as the game goes on.
TEST_F(UnreadableGameFileTest, AReadThatFailsAtAnyOfTheGamesOwnFilesChangesNoRecord) {
    SeedReturningPlayer();
    StartToHome();
    Quit();
    // The copy is what each pass starts from; before and clean are the contents expected after a
    // refused start and a recovered one.
    const CommittedStoreCopy found(data.Path());
    const json before = ReadCommittedStore(data.Path());
    disk.Fail({});
    StartToHome();
    Quit();
    const json clean = ReadCommittedStore(data.Path());
    ASSERT_EQ(clean["UserProfileData"]["isUnlockJourney"], false);
    const std::vector<fs::path> files = GameFiles(disk.Opened());
    const auto named = [](const char* end) {
        return Truly([end](const fs::path& file) { return file.string().ends_with(end); });
    };
    // Guards the loop below: with an empty or wrongly filtered list it would pass without testing
    // anything.
    ASSERT_THAT(files, IsSupersetOf({named("/GameAssets/DataTable.json"), named("/GameAssets/Journey.json"),
                                     named("/sunny_coast/journey.json"), named("/sunny_coast/art.json")}));

    for (const fs::path& file : files) {
        for (const Failure failure : {Failure::Error, Failure::Short, Failure::Always}) {
            SCOPED_TRACE(file.string() + (failure == Failure::Error   ? ", an error once"
                                          : failure == Failure::Short ? ", a short read once"
                                                                      : ", every read failing"));
            found.PutBack();
            disk.Fail(file, failure);
            if (failure != Failure::Always) {
                EXPECT_NO_THROW({
                    StartToHome();
                    Quit();
                });
                // Ends the game if an exception cut the start or the quit short, so that the next
                // pass begins afresh.
                Kill();
                // Without this, a file that was not read in this pass would count as a failure
                // survived.
                EXPECT_TRUE(disk.HasFailed());
                EXPECT_EQ(ReadCommittedStore(data.Path()), clean);
                continue;
            }
            // The start is refused in words that name the file, and nothing of it is stored.
            std::string refusal;
            try {
                StartToHome();
            } catch (const engine::UnreadableFile& unreadable) {
                EXPECT_EQ(unreadable.file, file);
                refusal = unreadable.Message();
            } catch (const std::runtime_error& error) {
                refusal = error.what();
            }
            Kill();
            // If the start was not refused, the text is still empty and this fails.
            EXPECT_THAT(refusal, HasSubstr(file.string()));
            EXPECT_EQ(ReadCommittedStore(data.Path()), before);
            TakeErrors();
        }
    }
}

}  // namespace

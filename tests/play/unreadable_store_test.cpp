/*
 * Puts a database that the game cannot use in the place of preferences.db and follows what becomes
 * of it: the file is kept under a numbered name, an error tells where, and a notice tells the
 * player. The notice stays due until it has been drawn, across quits and kills, and is not
 * repeated after that.
 */
#include <filesystem>

#include "support/game_test.h"
#include "support/sqlite_file.h"

namespace {

using namespace testing;

using UnreadableStoreTest = GameTest;

constexpr const char* NOTICE =
    "It has been kept aside in the game’s data folder as preferences.db.damaged-1.";

TEST_F(UnreadableStoreTest, ThePlayerIsToldOnceOnScreenWhereTheStoreWasKept) {
    WriteDatabase(data.Path() / "preferences.db", "CREATE TABLE scores (name TEXT, score INTEGER)");
    // Read before the launch, to show at the end that the kept file is the same byte for byte,
    // even after a restart.
    const std::string found = data.Read("preferences.db");
    LaunchToMain();
    AwaitScreen("TutorialGameScreen");
    Await("the notice", [] { return HasText(NOTICE); });
    EXPECT_TRUE(HasText("Saved progress unreadable"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it is kept as " +
                                                    (data.Path() / "preferences.db.damaged-1").string())));
    Click("confirm");
    AwaitNoDialog();
    AwaitReady();

    Restart();
    AwaitScreen("TutorialGameScreen");
    Wait(3);
    EXPECT_FALSE(HasDialog("Common"));
    EXPECT_FALSE(HasText(NOTICE));
    EXPECT_EQ(data.Read("preferences.db.damaged-1"), found);
}

TEST_F(UnreadableStoreTest, AStartClosedBeforeTheMainSceneLeavesTheNoticeToTheNextStart) {
    // The file kept by the first pass is still in the folder during the second, so the number goes
    // up to damaged-2 and nothing is overwritten.
    for (const double seconds : {0.1, 1.0}) {
        const std::string kept = seconds < 1 ? "preferences.db.damaged-1" : "preferences.db.damaged-2";
        SCOPED_TRACE(kept);
        // Clears away the store that the game made in the pass before; in the first pass there is
        // none, and remove then does nothing.
        std::filesystem::remove(data.Path() / "preferences.db");
        WriteDatabase(data.Path() / "preferences.db", "CREATE TABLE scores (name TEXT, score INTEGER)");
        Launch();
        Wait(seconds);
        // Makes sure that the quit comes before any screen could have carried the notice.
        ASSERT_EQ(ScreenName(), "");
        Quit();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it is kept as " + (data.Path() / kept).string())));

        LaunchToMain();
        AwaitScreen("TutorialGameScreen");
        Await("the notice", [&] { return HasText("in the game’s data folder as " + kept + "."); });
        EXPECT_TRUE(HasText("so the game starts afresh"));
        Click("confirm");
        AwaitNoDialog();
        Restart();
        Wait(3);
        EXPECT_FALSE(HasDialog("Common"));
        Quit();
    }
}

TEST_F(UnreadableStoreTest, AStartThatEndsBeforeTheNoticeIsDrawnLeavesItToTheNextStart) {
    WriteDatabase(data.Path() / "preferences.db", "CREATE TABLE scores (name TEXT, score INTEGER)");
    // The notice is shown as the first screen is, and drawn after.
    LaunchToMain();
    // Killed as soon as the main scene is there, before the notice is drawn, so it must still be
    // due.
    Kill();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it is kept as")));

    LaunchToMain();
    Await("the notice", [] { return HasText(NOTICE); });
    // A second of frames draws the notice, after which even a kill counts it as seen.
    Wait(1);
    Kill();
    LaunchToMain();
    Wait(3);
    EXPECT_FALSE(HasText(NOTICE));
}

TEST_F(UnreadableStoreTest, WhenOlderRecordFilesBringTheGameBackTheNoticeSaysSo) {
    WriteDatabase(data.Path() / "preferences.db", "CREATE TABLE scores (name TEXT, score INTEGER)");
    // The older records bring their language with them, so the notice appears in Arabic and says
    // that the game continues from older files, not that it starts afresh.
    LaunchToHome({{"Language", "Arabic"}, {"IsAutoCheckLanguage", true}});
    Await("the notice", [] { return HasText("preferences.db.damaged-1"); });
    EXPECT_TRUE(HasText("تتابع اللعبة من ملفات أقدم"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it is kept as")));
}

}  // namespace

#include "support/game_test.h"
#include "support/sqlite_file.h"

namespace {

using namespace testing;

using UnreadableStoreTest = GameTest;

constexpr const char* NOTICE =
    "It has been kept aside in the game’s data folder as preferences.db.damaged-1.";

TEST_F(UnreadableStoreTest, ThePlayerIsToldOnceOnScreenWhereTheStoreWasKept) {
    WriteDatabase(data.Path() / "preferences.db", "CREATE TABLE scores (name TEXT, score INTEGER)");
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

}  // namespace

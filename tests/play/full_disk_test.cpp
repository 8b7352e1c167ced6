#include "support/full_disk.h"

#include "support/game_test.h"

namespace {

using namespace testing;

using FullDiskTest = GameTest;

TEST_F(FullDiskTest, TheGamePlaysOnAndStartsAgainAndLosesNothingThatWasStored) {
    ContinueClassic({"5 5 1 9 2 3 4 6 7"});
    TapPair({0, 0}, {1, 0});
    AwaitReady();
    const Rows stored = Look().board;
    const auto continueStoredGame = [&] {
        Restart();
        Click("continue");
        AwaitReady();
        EXPECT_EQ(Look().board, stored);
    };
    continueStoredGame();
    {
        const FullDisk full(0);
        for (int run = 0; run < 2; ++run) {
            TapPair({2, 0}, {3, 0});
            AwaitReady();
            continueStoredGame();
        }
        Quit();
    }
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("cannot save"))));
    continueStoredGame();
}

TEST_F(FullDiskTest, ThePlayerIsToldOnceAndTheNextSaveThatWorksStoresTheGame) {
    const auto savingIsSaidToFail = [this] {
        SetFocus(false);
        SetFocus(true);
        Wait(0.5);
        return HasText("Your progress cannot be saved right now.");
    };
    ContinueClassic({"5 5 1 9 2 3 4 6 7"});
    {
        const FullDisk full(0);
        TapPair({0, 0}, {1, 0});
        AwaitReady();
        EXPECT_TRUE(savingIsSaidToFail());
        Wait(5);
        EXPECT_FALSE(savingIsSaidToFail());
        TapPair({2, 0}, {3, 0});
        AwaitReady();
        EXPECT_FALSE(savingIsSaidToFail());
    }
    EXPECT_FALSE(savingIsSaidToFail());
    const Rows played = Look().board;
    {
        // Nor can the store write what is left when the game ends, so the game was stored by that save.
        const FullDisk full(0);
        EXPECT_TRUE(savingIsSaidToFail());
        Kill();
    }
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("cannot save"))));
    LaunchToMain();
    Click("continue");
    AwaitReady();
    EXPECT_EQ(Look().board, played);
}

}  // namespace

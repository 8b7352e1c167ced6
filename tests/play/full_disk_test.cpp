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

}  // namespace

/*
 * Checks that the game survives a store that cannot be written: it plays on, keeps what was stored
 * earlier, tells the player once and stores the progress when saving works again. The first two
 * tests make writing fail for as long as a FullDisk object lives, so the braces around it mark the
 * time of failure. The last replaces the preferences service with one whose commit throws.
 */
#include "support/full_disk.h"

#include <memory>
#include <new>
#include <stdexcept>

#include "data/records/user_profile_data.h"
#include "data/store/local_data.h"
#include "engine/base/globals.h"
#include "platform/preferences.h"
#include "support/committed_store.h"
#include "support/forwarding_preferences.h"
#include "support/game_test.h"

namespace {

using namespace testing;

using FullDiskTest = GameTest;

TEST_F(FullDiskTest, TheGamePlaysOnAndStartsAgainAndLosesNothingThatWasStored) {
    ContinueClassic({"5 5 1 9 2 3 4 6 7"});
    TapPair({0, 0}, {1, 0});
    AwaitReady();
    const Rows stored = Look().board;
    // Each restart must come back to the board after the first pair, whatever was played since.
    const auto continueStoredGame = [&] {
        Restart();
        Click("continue");
        AwaitReady();
        EXPECT_EQ(Look().board, stored);
    };
    // Shows that the first pair really was stored, before the disk fills up.
    continueStoredGame();
    {
        const FullDisk full(0);
        // The pair 1 and 9 is removed on the full disk and is back after the restart; the second
        // round shows that a failed save did no harm to the stored game.
        for (int run = 0; run < 2; ++run) {
            TapPair({2, 0}, {3, 0});
            AwaitReady();
            continueStoredGame();
        }
        // Quitting inside the block makes the last save fail as well.
        Quit();
    }
    // Each also holds for an empty list, so Not(IsEmpty()) is needed to prove that errors were
    // logged.
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("cannot save"))));
    continueStoredGame();
}

TEST_F(FullDiskTest, ThePlayerIsToldOnceAndTheNextSaveThatWorksStoresTheGame) {
    // Losing the focus prompts a save, and the half second gives the message time to appear.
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
        // Lets the first message disappear, so that the next check would see only a new one.
        Wait(5);
        EXPECT_FALSE(savingIsSaidToFail());
        TapPair({2, 0}, {3, 0});
        AwaitReady();
        EXPECT_FALSE(savingIsSaidToFail());
    }
    // The disk has room again, so this save works; it also makes the next failure news, which is
    // why the message is expected again below.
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

/// The game's store, whose commit throws while `isThrowing`, as one that runs out of memory does.
struct ThrowingStore final : ForwardingPreferences {
    using ForwardingPreferences::ForwardingPreferences;

    bool Save() override {
        if (isThrowing) throw std::bad_alloc();
        return ForwardingPreferences::Save();
    }

    bool isThrowing = true;
};

using ThrowingStoreTest = GameTest;

TEST_F(ThrowingStoreTest, ABatchThatEndsWhileAFaultUnwindsIsAFailedSaveAndTheNextCommitWritesIt) {
    ContinueClassic({"5 5 1 9 2 3 4 6 7"});
    auto throwing = std::make_shared<ThrowingStore>(engine::Service<platform::Preferences>());
    // Taken before the pointer is moved away, because the test later switches the throwing off
    // through it.
    ThrowingStore& store = *throwing;
    engine::Provide<platform::Preferences>(std::move(throwing));
    auto& profile = Kavrin::UserProfileData::Ins();
    const int hands = profile.checkHandHint;

    // The batch writes as the fault leaves it, and the store throws as well.
    const auto faultInAnOutcome = [&profile] {
        // Destroyed while the logic_error unwinds, so its commit throws bad_alloc at that moment.
        // An exception that left the destructor then would end the process; the test expects the
        // logic_error to arrive instead.
        const Kavrin::SaveBatch together;
        ++profile.checkHandHint;
        profile.Save();
        throw std::logic_error("a fault halfway through an outcome");
    };
    EXPECT_THROW(faultInAnOutcome(), std::logic_error);
    Wait(0.5);
    EXPECT_TRUE(HasText("Your progress cannot be saved right now."));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The records could not be saved")));
    const auto stored = [this] {
        return ReadCommittedStore(data.Path())["UserProfileData"]["checkHandHint"];
    };
    EXPECT_EQ(stored(), hands);

    // The pair asks for no save of its own.
    store.isThrowing = false;
    TapPair({0, 0}, {1, 0});
    AwaitReady();
    // The raised count stayed in memory and went out with the commit that the pair caused.
    EXPECT_EQ(stored(), hands + 1);
}

}  // namespace

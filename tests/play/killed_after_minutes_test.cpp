#include "data/store/local_data.h"
#include "support/committed_store.h"
#include "support/level_test.h"

// A game played for minutes with no focus change, then lost to a crash: what it continues with is the game as
// it stood at the last periodic save, not the game as it was dealt.

namespace {

class KilledAfterMinutes : public LevelTest {
protected:
    static engine::DateTime LastPass() { return Kavrin::LocalData::Ins().LastSaveDataTime; }

    /// What a continued game must show again.
    nlohmann::json Seen() const {
        const GameLook game = Look();
        return {{"score", game.score}, {"stage", game.stage}, {"adds", game.adds}, {"board", game.board}};
    }

    /// As SIGKILL does: the store keeps what was committed, and loses what the end of the game would write.
    void KillBare() {
        const CommittedStoreCopy left(data.Path());
        Kill();
        left.PutBack();
    }

    void ContinueTheGame(GamePlay play) {
        LaunchToMain();
        AwaitScreen("PortalScreen");
        if (play == GamePlay::None) {
            Click("continue");
        } else {
            OpenLevelPage();
            Click("play");
            Wait(1);
            if (HasButton("continue")) Click("continue");
        }
        AwaitReady();
    }
};

class KilledAfterMinutesOfPlay : public KilledAfterMinutes, public testing::WithParamInterface<Kind> {
protected:
    /// A pair, then a while to think, as a player does; true once a periodic save has run on the way.
    bool PlayAndThink() {
        const engine::DateTime before = LastPass();
        EXPECT_TRUE(PlayMove()) << "the game ended";
        AwaitReadyOrOutcome();
        Wait(20);
        return LastPass() != before;
    }
};

TEST_P(KilledAfterMinutesOfPlay, ContinuesWithThePairsPlayedUpToTheLastPeriodicSave) {
    if (GetParam().play == GamePlay::None) {
        StartClassic();
    } else {
        Enter(GetParam());
    }
    const nlohmann::json dealt = Seen();

    int pairs = 0;
    while (!PlayAndThink()) ASSERT_LT(++pairs, 20) << "no periodic save in " << pairs * 20 << " s of play";
    const nlohmann::json atThePass = Seen();
    ASSERT_NE(atThePass, dealt);
    // A pair that saves nothing of its own is lost, and no more than that.
    PlayMove();
    AwaitReadyOrOutcome();
    ASSERT_EQ(Outcome(), "");
    ASSERT_NE(Seen().at("score"), atThePass.at("score"));

    KillBare();
    ContinueTheGame(GetParam().play);
    EXPECT_EQ(Seen().dump(1), atThePass.dump(1));
}

INSTANTIATE_TEST_SUITE_P(Kinds, KilledAfterMinutesOfPlay,
                         testing::Values(Kind{GamePlay::None, GameMode::Classic},
                                         Kind{GamePlay::Daily, GameMode::Score},
                                         Kind{GamePlay::Journey, GameMode::Score}));

using KilledAfterMinutesOfThought = KilledAfterMinutes;

// The stage's clear stores its cleared board, and the board that the new stage deals is stored by no pair
// until one is taken: only the periodic pass keeps the player from being dealt another.
TEST_F(KilledAfterMinutesOfThought, OverANewStageContinuesWithTheBoardThatItDealt) {
    nlohmann::json profile = SavedClassicGame({"5 5"}, 2);
    // Past the stages whose boards are laid out in advance.
    profile["LevelStageMode"] = {4, 1, 1, 1, 1, 1};
    profile["hideRateUsPermanently"] = true;
    LaunchToHome(profile);
    Click("continue");
    TapPair({0, 0}, {1, 0});
    AwaitReady();
    const engine::DateTime before = LastPass();
    const nlohmann::json dealt = Seen();
    ASSERT_EQ(dealt.at("stage"), 5);

    const auto hasPassed = [&] { return LastPass() != before; };
    Await("the periodic save", hasPassed, 6 * 60);
    KillBare();
    // A run of its own would deal another board, as a game seeded from the clock does.
    options.seed = 2;
    ContinueTheGame(GamePlay::None);
    EXPECT_EQ(Seen().dump(1), dealt.dump(1));
}

}  // namespace

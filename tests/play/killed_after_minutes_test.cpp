#include "data/store/local_data.h"
#include "support/level_test.h"

// A game played for minutes with no focus change, then lost to a crash: what it continues with is the game as
// it stood at the last periodic save, not the game as it was dealt.

namespace {

class KilledAfterMinutesOfPlay : public LevelTest, public testing::WithParamInterface<Kind> {
protected:
    static engine::DateTime LastPass() { return Kavrin::LocalData::Ins().LastSaveDataTime; }

    /// What a continued game must show again.
    nlohmann::json Seen() const {
        const GameLook game = Look();
        return {{"score", game.score}, {"stage", game.stage}, {"adds", game.adds}, {"board", game.board}};
    }

    /// A pair, then a while to think, as a player does; true once a periodic save has run on the way.
    bool PlayAndThink() {
        const engine::DateTime before = LastPass();
        EXPECT_TRUE(PlayMove()) << "the game ended";
        AwaitReadyOrOutcome();
        Wait(20);
        return LastPass() != before;
    }

    void ContinueTheGame() {
        if (GetParam().play == GamePlay::None) {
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

    Kill();
    LaunchToMain();
    AwaitScreen("PortalScreen");
    ContinueTheGame();
    EXPECT_EQ(Seen().dump(1), atThePass.dump(1));
}

INSTANTIATE_TEST_SUITE_P(Kinds, KilledAfterMinutesOfPlay,
                         testing::Values(Kind{GamePlay::None, GameMode::Classic},
                                         Kind{GamePlay::Daily, GameMode::Score},
                                         Kind{GamePlay::Journey, GameMode::Score}));

}  // namespace

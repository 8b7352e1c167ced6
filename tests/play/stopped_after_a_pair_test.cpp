#include "data/records/daily_challenge_save.h"
#include "data/records/journey_profile_data.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "game/flow/global_info.h"
#include "play/after_a_pair.h"

// Whatever moment the game is stopped at after a pair, it starts again with all that the pair earned, as if
// it had been played on: each kind of pair is stopped at every frame of what follows it, and the stored
// progress and the game that continues are compared with those of a game that saw the pair through.

namespace {

enum class Stop { Close, FocusLostThenKill, PausedThenKill };

// The strides are wider where every frame costs more.
#if defined(__SANITIZE_ADDRESS__)
constexpr int EARLY_STRIDE = 3;
constexpr int LATE_STRIDE = 20;
#else
constexpr int EARLY_STRIDE = 1;
constexpr int LATE_STRIDE = 4;
#endif

class StoppedAfterAPair : public AfterAPair {
protected:
    static Kavrin::UserProfileData& Profile() { return Kavrin::UserProfileData::Ins(); }

    void StopThere(Stop stop) {
        switch (stop) {
            case Stop::Close: Quit(); return;
            case Stop::FocusLostThenKill: SetFocus(false); break;
            case Stop::PausedThenKill: SetPause(true); break;
        }
        Kill();
    }

    static const char* NameOf(Stop stop) {
        switch (stop) {
            case Stop::Close: return "closed ";
            case Stop::FocusLostThenKill: return "focus lost, then killed ";
            case Stop::PausedThenKill: return "paused, then killed ";
        }
        return "";
    }

    /// Starts the game again and reads what it found stored, then what its game continues with.
    nlohmann::json Resume() {
        LaunchToMain();
        Wait(1);
        nlohmann::json found = StoredProgress();
        found["continues"] = WhatContinues();
        return found;
    }

    nlohmann::json StoredProgress() const {
        const auto& profile = Profile();
        const UserInfo& counters = GlobalInfo::Info();
        const DailyChallengeData* today = DailyChallengeSave::Ins().GetChallengeData(Now());
        nlohmann::json found{{"stages", profile.LevelStageMode},
                             {"adds", counters.NumAdds},
                             {"hints", counters.NumHints},
                             {"classicScore", counters.ClassicCurrentScore},
                             {"scoreModeScore", counters.ScoreModeCurrentScore},
                             {"blockScore", counters.CurrentBlockScore()},
                             {"journeyLevel", profile.journeyLevelToPlay},
                             {"badges", BadgeCount()},
                             {"journeyStreak", profile.CurrentJourneyWinStreak},
                             {"dailyWins", profile.totalWinDaily},
                             {"dayCompleted", today && today->IsCompleted},
                             {"eventLevel", Kavrin::SpecialEventProfiler::Ins().CurLevelPlaying},
                             {"blocks", profile.NumberOfBlocksRemoved},
                             {"blocksInLevel", profile.NumberOfBlocksRemovedInLevel},
                             {"tutorial", profile.IsTutorial}};
        // A cleared stage may be stored before its refill; it is dealt again when continued.
        if (!ClearsTheStage()) {
            for (const SaveGameMode& slot : profile.SaveGameBoard) {
                found["slots"][slot.mode.value_or("")] = slot.save.value_or("");
            }
        }
        return found;
    }

    nlohmann::json WhatContinues() {
        const PairCase& pairCase = GetParam();
        if (pairCase.pair == Pair::Tutorial) return ScreenName();
        bool isContinued = true;
        if (pairCase.kind.play == GamePlay::None) {
            if (!HasButton("continue")) return "nothing";
            Click("continue");
        } else {
            OpenLevelPage();
            if (!HasButton("play")) return "nothing";
            Click("play");
            Wait(1);
            isContinued = HasDialog("ContinueJourney");
            if (isContinued) Click("continue");
        }
        AwaitReadyOrOutcome();
        if (!Outcome().empty()) return Outcome();
        const GameLook game = Look();
        nlohmann::json look{
            {"mode", game.mode}, {"stage", game.stage}, {"score", game.score}, {"adds", game.adds}};
        // A new deal is random; a continued board is not, unless it had been cleared.
        const bool isDealt = !isContinued || ClearsTheStage();
        look["board"] = isDealt ? nlohmann::json(game.board.size() >= 3) : nlohmann::json(game.board);
        return look;
    }

    static int BadgeCount() {
        int badges = 0;
        for (const AwardsInfo& award : Profile().awardsInfo.value_or(std::vector<AwardsInfo>())) {
            badges += award.numberOfBadges;
        }
        return badges;
    }

    static std::vector<int> FramesToStopAt(int settled) {
        std::vector<int> frames;
        for (int frame = 0; frame <= settled; frame += frame < FIRST_SECOND ? EARLY_STRIDE : LATE_STRIDE) {
            frames.push_back(frame);
        }
        return frames;
    }

    void KeepsAllThatThePairEarnedWhen(Stop stop) {
        const int settled = PlayOn();
        Quit();
        const nlohmann::json playedOn = Resume();
        ASSERT_TRUE(ClearsTheStage() || playedOn.at("continues") != "nothing") << playedOn.dump();
        // Each pair of a wood level broke a block, and each counts once in the total that the win leaves.
        if (IsAWoodWin()) {
            ASSERT_EQ(playedOn.at("blocks"), PairsOfTheLevel()) << playedOn.dump();
            ASSERT_EQ(playedOn.at("blocksInLevel"), 0) << playedOn.dump();
        }
        // Its last pair has taught the tutorial, whatever the player answers to its end.
        if (GetParam().pair == Pair::Tutorial) {
            ASSERT_NE(playedOn.at("continues"), "TutorialGameScreen");
        }

        for (const int frame : FramesToStopAt(settled)) {
            StartOver();
            Arrange();
            TakeThePair();
            for (int waited = 0; waited < frame; ++waited) Frame();
            StopThere(stop);
            const nlohmann::json stopped = Resume();
            ASSERT_EQ(stopped.dump(1), playedOn.dump(1)) << NameOf(stop) << frame << " frames after the pair";
        }
    }
};

// A test for each way to stop, so that the dearest kinds, whose every frame restarts a long level, stay far
// from the time that the suite allows a test on a slow machine.
TEST_P(StoppedAfterAPair, KeepsAllThatThePairEarnedWhenClosed) {
    KeepsAllThatThePairEarnedWhen(Stop::Close);
}

TEST_P(StoppedAfterAPair, KeepsAllThatThePairEarnedWhenKilledWithoutFocus) {
    KeepsAllThatThePairEarnedWhen(Stop::FocusLostThenKill);
}

TEST_P(StoppedAfterAPair, KeepsAllThatThePairEarnedWhenKilledInAPause) {
    KeepsAllThatThePairEarnedWhen(Stop::PausedThenKill);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, StoppedAfterAPair, testing::ValuesIn(RESTARTED_KINDS),
                         testing::PrintToStringParamName());

}  // namespace

#include <filesystem>

#include "data/records/daily_challenge_save.h"
#include "data/records/journey_profile_data.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "game/flow/game_manager.h"
#include "game/flow/global_info.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "support/level_test.h"

// Whatever moment the game is stopped at after a pair, it starts again with all that the pair earned, as if
// it had been played on: each kind of pair is stopped at every frame of what follows it, and the stored
// progress and the game that continues are compared with those of a game that saw the pair through.

namespace {

enum class Stop { Close, FocusLostThenKill, PausedThenKill };

enum class Pair { ClassicRow, ClassicStage, ClassicLoss, Tutorial, GemStage, LevelWin };

struct PairCase {
    const char* name;
    Pair pair;
    Kind kind{GamePlay::None, GameMode::Classic};
};

void PrintTo(const PairCase& pairCase, std::ostream* out) {
    *out << pairCase.name;
}

// Everything that a pair earns is due within its first second; after that only the view moves. The strides
// are wider where every frame costs more.
constexpr int FIRST_SECOND = 60;
#if defined(__SANITIZE_ADDRESS__)
constexpr int EARLY_STRIDE = 3;
constexpr int LATE_STRIDE = 20;
#else
constexpr int EARLY_STRIDE = 1;
constexpr int LATE_STRIDE = 4;
#endif

class StoppedAfterAPair : public LevelTest, public testing::WithParamInterface<PairCase> {
protected:
    static Kavrin::UserProfileData& Profile() { return Kavrin::UserProfileData::Ins(); }

    /// Brings a new game to the moment before the pair; the first call also finds how many pairs of a
    /// level come before the one that wins it.
    void Arrange() {
        switch (GetParam().pair) {
            case Pair::ClassicRow:
                ContinueClassic({"5 5 -1 -1 -1 -1 -1 -1 -1", "1 2 3 4 6 7 8 9 1"}, 2, 116);
                return;
            case Pair::ClassicStage: {
                nlohmann::json profile = SavedClassicGame({"5 5"}, 2);
                profile["LevelStageMode"] = {4, 1, 1, 1, 1, 1};
                profile["hideRateUsPermanently"] = true;
                LaunchToHome(profile);
                Click("continue");
                AwaitReady();
                return;
            }
            case Pair::ClassicLoss: ContinueClassic({"5 5 1 2"}, 0); return;
            case Pair::Tutorial: PlayTutorialToItsLastPair(); return;
            case Pair::GemStage:
                Enter(GetParam().kind);
                SetBoard({"5 5"});
                return;
            case Pair::LevelWin:
                Enter(GetParam().kind);
                for (int pair = 0; pair < _pairsBeforeTheWin; ++pair) {
                    SetBoard({RowThatBringsTheWinCloser()});
                    TapPair({0, 0}, {1, 0});
                    AwaitReadyOrOutcome();
                }
                SetBoard({RowThatBringsTheWinCloser()});
                return;
        }
    }

    void PlayTutorialToItsLastPair() {
        LaunchToMain();
        const auto& tutorial = [] { return *GameManager::Ins().TutorialController(); };
        for (int step = 0; !tutorial().IsLastStep(); ++step) {
            Await("the step", [&] { return tutorial().CurrentTutorialIndex() == step; });
            const auto cells = tutorial().GetPairIndexes().value();
            if (cells[0].x >= 0) {
                TapPair(cells[0], cells[1]);
            } else {
                Wait(2);
                Click("add");
            }
            Await("the next step", [&] { return tutorial().CurrentTutorialIndex() > step; });
        }
        AwaitReady();
    }

    void TakeThePair() {
        if (GetParam().pair == Pair::Tutorial) {
            const auto cells = GameManager::Ins().TutorialController()->GetPairIndexes().value();
            TapPair(cells[0], cells[1]);
        } else {
            TapPair({0, 0}, {1, 0});
        }
    }

    bool IsSettled() const {
        if (GetParam().pair == Pair::Tutorial) return HasDialog("CompleteTutorial");
        const std::optional<GameLook> game = LookAtGame();
        return !Outcome().empty() || (game && game->ready);
    }

    /// Plays the pair through, and answers how many frames that took.
    int PlayOn() {
        Arrange();
        for (;;) {
            TakeThePair();
            int frames = 0;
            for (; !IsSettled(); ++frames) Frame();
            if (GetParam().pair != Pair::LevelWin || Outcome() == "Win") return frames;
            ++_pairsBeforeTheWin;
            AwaitReadyOrOutcome();
            SetBoard({RowThatBringsTheWinCloser()});
        }
    }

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

    bool ClearsTheStage() const {
        return GetParam().pair == Pair::ClassicStage || GetParam().pair == Pair::GemStage;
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

    /// As on a new machine.
    void StartOver() {
        if (IsRunning()) Kill();
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
            std::filesystem::remove_all(entry.path());
        }
    }

private:
    int _pairsBeforeTheWin = 0;
};

TEST_P(StoppedAfterAPair, KeepsAllThatThePairEarned) {
    const int settled = PlayOn();
    Quit();
    const nlohmann::json playedOn = Resume();
    ASSERT_TRUE(ClearsTheStage() || playedOn.at("continues") != "nothing") << playedOn.dump();
    // Its last pair has taught the tutorial, whatever the player answers to its end.
    if (GetParam().pair == Pair::Tutorial) {
        ASSERT_NE(playedOn.at("continues"), "TutorialGameScreen");
    }

    for (const Stop stop : {Stop::Close, Stop::FocusLostThenKill, Stop::PausedThenKill}) {
        for (const int frame : FramesToStopAt(settled)) {
            StartOver();
            Arrange();
            TakeThePair();
            for (int waited = 0; waited < frame; ++waited) Frame();
            StopThere(stop);
            const nlohmann::json stopped = Resume();
            ASSERT_EQ(stopped.dump(1), playedOn.dump(1))
                << (stop == Stop::Close ? "closed " : "focus lost, then killed ") << frame
                << " frames after the pair";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, StoppedAfterAPair,
    testing::Values(PairCase{"ClassicRow", Pair::ClassicRow}, PairCase{"ClassicStage", Pair::ClassicStage},
                    PairCase{"ClassicLoss", Pair::ClassicLoss}, PairCase{"Tutorial", Pair::Tutorial},
                    PairCase{"JourneyGemStage", Pair::GemStage, {GamePlay::Journey, GameMode::Gem}},
                    PairCase{"JourneyScoreWin", Pair::LevelWin, {GamePlay::Journey, GameMode::Score}},
                    PairCase{"JourneyBlockWin", Pair::LevelWin, {GamePlay::Journey, GameMode::Block}},
                    PairCase{"JourneyGemWin", Pair::LevelWin, {GamePlay::Journey, GameMode::Gem}},
                    PairCase{"DailyWin", Pair::LevelWin, {GamePlay::Daily, GameMode::Score}},
                    PairCase{"EventScoreWin", Pair::LevelWin, {GamePlay::SpecialEvent, GameMode::Score}},
                    PairCase{"EventGemWin", Pair::LevelWin, {GamePlay::SpecialEvent, GameMode::Gem}}),
    testing::PrintToStringParamName());

}  // namespace

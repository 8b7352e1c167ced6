#include "data/records/user_profile_data.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/flow/global_info.h"
#include "presentation/hud/in_game_hud.h"
#include "presentation/hud/quick_win.h"
#include "support/level_test.h"

// A won level is credited once, whatever asks for the win: its pair, the hidden quick-win button at any
// moment of the pair's animation, or the continuing of a game that an older version stored with its goal
// met. The level after it is the next one.

namespace {

enum class Asker { Pair, QuickWin, PairThenQuickWin, ResumedWin };

struct CreditCase {
    const char* name;
    Asker asker;
    /// Frames between the pair and the quick win; the settle step comes at the tenth.
    int framesBeforeQuickWin = 0;
};

void PrintTo(const CreditCase& credit, std::ostream* out) {
    *out << credit.name;
}

class WinCredit : public LevelTest, public testing::WithParamInterface<CreditCase> {
protected:
    static Kavrin::UserProfileData& Profile() { return Kavrin::UserProfileData::Ins(); }
    static void SetScore(int score) { GlobalInfo::Info().SetCurrentScore(score); }

    static void PressQuickWin() {
        auto& button = *GameManager::Ins().GetGameRef()->InGameHUD->GetNode().Get<QuickWin>();
        button.Cheat_OnClick();
        button.Cheat_OnClick();
    }

    void AskForTheWin() {
        const int target = Profile().GetCurrentJourneyTargetScore();
        switch (GetParam().asker) {
            case Asker::Pair:
            case Asker::PairThenQuickWin:
                SetScore(target - 1);
                SetBoard({"5 5 1 2 3 4"});
                TapPair({0, 0}, {1, 0});
                if (GetParam().asker == Asker::Pair) return;
                for (int frame = 0; frame < GetParam().framesBeforeQuickWin; ++frame) Frame();
                PressQuickWin();
                return;
            case Asker::QuickWin: PressQuickWin(); return;
            case Asker::ResumedWin:
                SetBoard({"-5 -5 1 2"});
                SetScore(target);
                Restart();
                PressPlay();
                AwaitDialog("ContinueJourney");
                Click("continue");
                return;
        }
    }
};

TEST_P(WinCredit, TakesTheJourneyOneLevelOn) {
    Enter({GamePlay::Journey, GameMode::Score});
    const int won = Profile().journeyLevelToPlay;
    AskForTheWin();
    AwaitDialog("Win");
    EXPECT_EQ(Profile().journeyLevelToPlay, won + 1);

    ClearTrace();
    Click("next");
    AwaitReady();
    EXPECT_EQ(Profile().journeyLevelToPlay, won + 1);
    EXPECT_EQ(Look().score, 0);
    const auto started = Traced("event");
    const auto start = std::ranges::find(started, "level_start", &engine::TraceEntry::name);
    ASSERT_NE(start, started.end());
    EXPECT_EQ(start->params.at("level"), engine::TraceValue(won + 1));
}

INSTANTIATE_TEST_SUITE_P(
    EveryAsker, WinCredit,
    testing::Values(CreditCase{"ThePair", Asker::Pair}, CreditCase{"TheQuickWin", Asker::QuickWin},
                    CreditCase{"TheQuickWinBeforeTheSettleStep", Asker::PairThenQuickWin, 4},
                    CreditCase{"TheQuickWinBeforeTheRowPhaseEnds", Asker::PairThenQuickWin, 14},
                    CreditCase{"TheContinuedGame", Asker::ResumedWin}),
    testing::PrintToStringParamName());

}  // namespace

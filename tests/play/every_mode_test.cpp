#include "data/content/game_defines_data.h"
#include "data/content/journey.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "engine/base/enum_names.h"
#include "game/flow/game_manager.h"
#include "support/game_test.h"

namespace {

struct Kind {
    GamePlay play;
    GameMode mode;
    SubGameMode subMode = SubGameMode::None;
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << engine::EnumName(kind.play) << engine::EnumName(kind.mode)
         << (kind.subMode == SubGameMode::Ice ? "Ice" : "");
}

// A player for whom every kind of play is open.
class LevelTest : public GameTest {
protected:
    void Prepare(const Kind& kind) {
        _kind = kind;
        const nlohmann::json event{{"EventID", "blossom_festival"},
                                   {"StartDate", "01/03/2026 00:00:00"},
                                   {"EndDate", "08/03/2026 00:00:00"},
                                   {"Enabled", kind.play == GamePlay::SpecialEvent}};
        SetRemote({{"SpecialEvent", event}});
        nlohmann::json profile{
            {"totalWinDaily", 99}, {"hideRateUsPermanently", true}, {"dailyTutorialPanel", true}};
        // The first journey has no ice, and an event waits until no journey has anything to announce.
        if (kind.subMode == SubGameMode::Ice) profile["currentJourneyEvent"] = 1;
        if (kind.play == GamePlay::SpecialEvent) {
            profile.update(
                {{"currentJourneyEvent", 5}, {"journeyLevelToPlay", 99}, {"allJourneysCompleted", true}});
        }
        LaunchToHome(profile);
        DismissAnnouncements();
        if (kind.play == GamePlay::Daily) return;
        OpenTab("tab_journey");
        SkipToLevel();
        Restart();
    }

    // From the home screen, as far as the button that starts or continues the game.
    void PressPlay() {
        DismissAnnouncements();
        OpenTab(_kind.play == GamePlay::Daily ? "tab_daily" : "tab_journey");
        if (_kind.play == GamePlay::SpecialEvent) OpenTab("event");
        Click("play");
    }

    void Enter(const Kind& kind) {
        Prepare(kind);
        PressPlay();
        AwaitReady();
        ASSERT_EQ(Look().mode, engine::EnumName(kind.mode));
        ASSERT_EQ(Look().play, engine::EnumName(kind.play));
    }

    void DismissAnnouncements() {
        for (Wait(2); !Dialogs().empty(); Wait(2)) Click(HasButton("close") ? "close" : "confirm");
    }

private:
    // The tab that is already open does not answer.
    void OpenTab(const std::string& id) {
        if (HasButton(id)) Click(id);
        DismissAnnouncements();
    }

    bool Fits(const LevelData* level) const {
        if (!level) throw DriveError("there is no level of that kind");
        return level->Mode == _kind.mode && level->SubGameMode == _kind.subMode;
    }

    void SkipToLevel() const {
        if (_kind.play == GamePlay::Journey) {
            int& level = Kavrin::UserProfileData::Ins().journeyLevelToPlay;
            while (!Fits(Journey::Ins().GetLevel(level))) ++level;
        } else {
            auto& event = Kavrin::SpecialEventProfiler::Ins();
            while (!Fits(event.GetCurLevelData())) ++event.CurLevelPlaying;
        }
    }

    Kind _kind{};
};

class EveryMode : public LevelTest, public testing::WithParamInterface<Kind> {};

TEST_P(EveryMode, CanBeLeftAndContinued) {
    Enter(GetParam());
    for (int move = 0; move < 3; ++move) ASSERT_TRUE(PlayMove());
    AwaitReady();
    const GameLook before = Look();
    Click("home");
    AwaitScreen("PortalScreen");
    Restart();

    PressPlay();
    Click("continue");
    AwaitReady();
    EXPECT_EQ(Look().board, before.board);
    EXPECT_EQ(Look().shown, before.board);
    EXPECT_EQ(Look().score, before.score);
    EXPECT_EQ(Look().adds, before.adds);
}

TEST_P(EveryMode, CanBeLostRevivedLostAgainAndRetried) {
    Enter(GetParam());
    LoseGame();
    Click("revive");
    AwaitReady();
    EXPECT_EQ(Look().adds, 1);

    LoseGame();
    Click("cancel");
    AwaitDialog("GameOver");
    Click("retry");
    AwaitReady();
    EXPECT_EQ(Look().score, 0);
    EXPECT_GE(Look().board.size(), 3U);
    EXPECT_EQ(Look().shown, Look().board);
}

TEST_P(EveryMode, CanBeWonAndLeavesNothingToContinue) {
    Enter(GetParam());
    WinLevel();
    EXPECT_EQ(Kavrin::UserProfileData::Ins().GetSaveGamePlay(GameManager::Ins().GetGameplayKey()), "");
    const char* winEvent = GetParam().play == GamePlay::Daily ? "dailychallenge_end" : "level_end";
    EXPECT_EQ(std::ranges::count(TracedNames("event"), winEvent), 1);
}

TEST_P(EveryMode, ComesToAnEndByHintedPairs) {
    Enter(GetParam());
    EXPECT_THAT(PlayToEnd(), testing::AnyOf("Win", "Revive"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryMode,
                         testing::Values(Kind{GamePlay::Daily, GameMode::Score},
                                         Kind{GamePlay::Journey, GameMode::Score},
                                         Kind{GamePlay::Journey, GameMode::Score, SubGameMode::Ice},
                                         Kind{GamePlay::Journey, GameMode::Block},
                                         Kind{GamePlay::Journey, GameMode::Gem},
                                         Kind{GamePlay::SpecialEvent, GameMode::Score},
                                         Kind{GamePlay::SpecialEvent, GameMode::Block},
                                         Kind{GamePlay::SpecialEvent, GameMode::Gem}),
                         testing::PrintToStringParamName());

TEST_F(LevelTest, TheNextLevelStartsAfreshOnTheScreenOfItsMode) {
    Enter({GamePlay::Journey, GameMode::Score});
    // The first journey opens with two score levels, then a gem level.
    for (const std::string mode : {"Score", "Gem"}) {
        WinLevel();
        Click("next");
        AwaitReady();
        EXPECT_EQ(ScreenName(), mode + "GameScreen");
        EXPECT_EQ(std::pair(Look().stage, Look().score), std::pair(1, 0));
        EXPECT_EQ(Look().shown, Look().board);
        EXPECT_TRUE(PlayMove());
    }
}

TEST_F(LevelTest, ThereIsNoLevelAfterTheLastButHome) {
    Enter({GamePlay::Journey, GameMode::Score});
    WinLevel();
    Kavrin::UserProfileData::Ins().journeyLevelToPlay = Journey::Ins().LevelCount() + 1;
    Click("next");
    AwaitScreen("PortalScreen");
}

TEST_F(LevelTest, TheTutorialTakesTapsAfterAWin) {
    Enter({GamePlay::Daily, GameMode::Score});
    WinLevel();
    Click("continue");
    DismissAnnouncements();
    Click("tab_home");
    DismissAnnouncements();
    Click("settings");
    Click("tutorial");
    AwaitScreen("TutorialGameScreen");
    AwaitReady();
}

TEST_F(LevelTest, ARetriedDailyChallengeStartsFromTheSameBoard) {
    Enter({GamePlay::Daily, GameMode::Score});
    const Rows first = Look().board;
    LoseGame();
    Click("cancel");
    Click("retry");
    AwaitReady();
    EXPECT_EQ(Look().board, first);
}

}  // namespace

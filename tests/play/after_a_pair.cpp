/*
 * Brings a game to the moment before a pair or before the tap that starts a play. For a pair,
 * Arrange builds the board for the test's parameter, PairCells names the matching tiles, and
 * PlayOn takes pairs until the case is over. On a level to be won, PlayOn also counts the pairs
 * before the winning one; Arrange reads that count on later calls, so PlayOn has to run first.
 * Boards, cells and the conditions for being settled depend on each other and have to change
 * together.
 */
#include "play/after_a_pair.h"

#include <filesystem>

#include "data/records/theme_profile_data.h"
#include "data/records/user_profile_data.h"
#include "data/store/local_data.h"
#include "game/flow/game_manager.h"
#include "game/flow/global_info.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

namespace {

// The fives are alone in the first row, so taking them removes it. The second row holds no five
// and keeps the board from being cleared.
const std::vector<std::string> ROW_AND_MORE{"5 5 -1 -1 -1 -1 -1 -1 -1", "1 2 3 4 6 7 8 9 1"};

}  // namespace

void AfterAPair::Arrange() {
    switch (GetParam().pair) {
        case Pair::ClassicRow: ContinueClassic(ROW_AND_MORE, 2, 116); return;
        case Pair::ClassicTwoRows:
            // One five above the other, each alone in its row, so a single pair empties both rows.
            // PairCells has a vertical pair for this case.
            ContinueClassic({"5 -1 -1 -1 -1 -1 -1 -1 -1", "5 -1 -1 -1 -1 -1 -1 -1 -1", "1 2 3 4 6 7 8 9 1"},
                            2, 116);
            return;
        case Pair::AddThenRow:
            ContinueClassic(ROW_AND_MORE, 2, 116);
            Click("add");
            AwaitReady();
            return;
        case Pair::HintThenRow:
            ContinueClassic(ROW_AND_MORE, 2, 116);
            Click("hint");
            Wait(1);
            // The first hint of all explains itself.
            if (HasButton("close")) Click("close");
            AwaitReady();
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
        case Pair::ReviveThenStage:
            SetRemote({{"ReviveConfig", {{"classic", true}, {"journey", true}, {"freecontinue", 1}}}});
            ContinueClassic({"5 5 1 2"}, 0);
            // Leaves 1 and 2, which loses the game and brings up the Revive dialog. The board set
            // after the revival is a bare pair, so that taking it clears the stage.
            TapPair({0, 0}, {1, 0});
            AwaitDialog("Revive");
            Click("revive");
            AwaitReady();
            SetBoard({"5 5"});
            return;
        case Pair::ClassicLoss: ContinueClassic({"5 5 1 2"}, 0); return;
        case Pair::WoodRow:
            Enter(GetParam().kind);
            SetBoard({"5 5 W", "1 2 3 4 6 7 8 9 1"});
            return;
        case Pair::Tutorial: PlayTutorialToItsLastPair(); return;
        case Pair::GemStage:
            Enter(GetParam().kind);
            SetBoard({"5 5"});
            return;
        case Pair::LevelWin:
            Enter(GetParam().kind);
            // Runs zero times until PlayOn has counted. If the third pair won the level, the count
            // is 2: two pairs are played here and the third is left on the board for the caller.
            for (int pair = 0; pair < _pairsBeforeTheWin; ++pair) {
                SetBoard(BoardThatBringsTheWinCloser());
                TapPair({0, 0}, {1, 0});
                AwaitReadyOrOutcome();
            }
            SetBoard(BoardThatBringsTheWinCloser());
            return;
        case Pair::LastJourneyLevel: ContinueTheLastJourneyLevel(); return;
    }
}

void AfterAPair::ContinueTheLastJourneyLevel() {
    constexpr int LAST_LEVEL = 12;
    Prepare(GetParam().kind);
    Kavrin::UserProfileData::Ins().journeyLevelToPlay = LAST_LEVEL;
    // The level is chosen in the record, and the restart makes the game come up with it.
    Restart();
    PressPlay();
    AwaitReady();
    // One point short of its target of 140; closing the game keeps it as a saved game.
    SetBoard({"5 5 1 2 3 4"});
    GlobalInfo::Info().ScoreJourneyModeCurrentScore = 139;
    Restart();
    OpenLevelPage();
    Click("play");
    AwaitDialog("ContinueJourney");
    Click("continue");
    AwaitNoDialog();
    AwaitReady();
    // Stops here if the score was lost on the way: the pair would then not win the level, and the
    // test would go on to check the wrong moment.
    if (Look().score != 139) throw DriveError("The saved level was not continued. " + Situation());
}

void AfterAPair::PlayTutorialToItsLastPair() {
    LaunchToMain();
    // Looks the controller up at every call, so the waits below see the step that the game is on
    // now.
    const auto& tutorial = [] { return *GameManager::Ins().TutorialController(); };
    // Waits for each step to begin and to pass. The last one is left unplayed; PairCells reads its
    // tiles from the same controller.
    for (int step = 0; !tutorial().IsLastStep(); ++step) {
        Await("the step", [&] { return tutorial().CurrentTutorialIndex() == step; });
        const auto cells = tutorial().GetPairIndexes().value();
        // A negative x marks a step that has no pair and asks for more tiles instead.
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

// Has to agree with the boards that Arrange sets: x counts along the row and y counts the rows, so
// {1, 0} is the right-hand neighbour of {0, 0} and {0, 1} lies below it.
std::array<CellPos, 2> AfterAPair::PairCells() const {
    switch (GetParam().pair) {
        case Pair::Tutorial: {
            const auto cells = GameManager::Ins().TutorialController()->GetPairIndexes().value();
            return {cells[0], cells[1]};
        }
        case Pair::ClassicTwoRows: return {CellPos{0, 0}, CellPos{0, 1}};
        default: return {CellPos{0, 0}, CellPos{1, 0}};
    }
}

void AfterAPair::TakeThePair() {
    const auto [first, second] = PairCells();
    TapPair(first, second);
}

bool AfterAPair::IsSettled() const {
    // A board that is ready does not settle the tutorial; its closing dialog has to show.
    if (GetParam().pair == Pair::Tutorial) return HasDialog("CompleteTutorial");
    const std::optional<GameLook> game = LookAtGame();
    return !Outcome().empty() || (game && game->ready);
}

int AfterAPair::PlayOn() {
    Arrange();
    for (;;) {
        TakeThePair();
        // Starts again for each pair, so the answer covers the last pair alone, not the whole
        // level.
        int frames = 0;
        for (; !IsSettled(); ++frames) Frame();
        if (!IsTheWinStillAhead()) return frames;
        ArrangeTheNextPair();
    }
}

GameTest::Rows AfterAPair::BoardThatBringsTheWinCloser() const {
    if (IsAWoodWin()) return {"5 5 W", "1 2 3 4 6 7 8 9 1"};
    return {RowThatBringsTheWinCloser()};
}

bool AfterAPair::IsAWoodWin() const {
    return GetParam().pair == Pair::LevelWin && GetParam().kind.mode == GameMode::Block;
}

bool AfterAPair::IsTheWinStillAhead() const {
    return GetParam().pair == Pair::LevelWin && Outcome() != "Win";
}

void AfterAPair::ArrangeTheNextPair() {
    // Counts a pair that did not win. PairsOfTheLevel adds the winning one.
    ++_pairsBeforeTheWin;
    AwaitReadyOrOutcome();
    SetBoard(BoardThatBringsTheWinCloser());
}

bool AfterAPair::ClearsTheStage() const {
    const Pair pair = GetParam().pair;
    return pair == Pair::ClassicStage || pair == Pair::ReviveThenStage || pair == Pair::GemStage;
}

// Kills a running game first, so that it cannot write into the folder being emptied. The folder
// itself stays, and so does the count of pairs, which the next Arrange needs.
void AfterAPair::StartOver() {
    if (IsRunning()) Kill();
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
        std::filesystem::remove_all(entry.path());
    }
}

std::string AtAStart::ArrangeTheStart() {
    // Comes first because it may launch or restart the game and change pages; the save below has
    // to include all of that.
    std::string tap = ArrangeTheTap();
    // The themes' tutorial, which a tap answers once the game is on screen, stays out of the way.
    Kavrin::ThemeProfileData::Ins().State = 2;
    // Every record as it stands when the play is tapped, what pages have changed on the way included.
    Kavrin::LocalData::Ins().ForceSave();
    return tap;
}

// Leads up to the tap without making it, and answers the name of the button that the caller has to
// press.
std::string AtAStart::ArrangeTheTap() {
    const StartCase& startCase = GetParam();
    switch (startCase.start) {
        case Start::Level:
            Prepare(startCase.kind);
            OpenLevelPage();
            return "play";
        case Start::PastDay:
            Prepare(startCase.kind);
            OpenLevelPage();
            Click("day_2");
            Click("play");
            // The video is the day's price: the start is its reward.
            return "ad_close";
        case Start::ClassicNewGame: LaunchToHome(); return "new_game";
        case Start::Continue:
            Enter(startCase.kind);
            // Closing the game keeps the level as a saved game.
            SetBoard(ROW_AND_MORE);
            Restart();
            OpenLevelPage();
            Click("play");
            AwaitDialog("ContinueJourney");
            return "continue";
        case Start::Restart:
            Enter(startCase.kind);
            LoseGame();
            // A lost level may offer a revival first; declining it leads on to the dialog with the
            // retry button.
            if (HasDialog("Revive")) Click("cancel");
            AwaitDialog("GameOver");
            return "retry";
        case Start::NextLevel:
            Enter(startCase.kind);
            WinLevel();
            return "next";
        case Start::Revive:
            Enter(startCase.kind);
            LoseGame();
            AwaitDialog("Revive");
            return "revive";
    }
    return "";
}

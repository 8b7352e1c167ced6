/*
 * Plays a game through taps on cells and buttons, and reaches into the running game to lay out
 * boards, set the add-rows, find hints and see whether input is blocked. AwaitReadyOrOutcome is
 * the step that the moves rest on: it clears whatever covers the board until a tap would be taken
 * or Outcome names an ending dialog. AwaitReady accepts only the first of these. PlayToEnd,
 * WinLevel and LoseGame repeat such steps, and need a game to be started first.
 */
#include "support/game_test.h"

#include <fmt/format.h>

#include "data/records/user_profile_data.h"
#include "game/board/board_document.h"
#include "game/board/board_notation.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_ref.h"
#include "game/flow/global_info.h"
#include "presentation/board/zo_game_board_ui.h"
#include "presentation/hud/in_game_hud.h"

namespace {

// Turns a null game into a DriveError, so that a step called off a game screen fails with a
// message instead of dereferencing null.
GameRef& RunningGame() {
    GameRef* game = GameManager::Ins().GetGameRef();
    if (!game) throw DriveError("no game is running");
    return *game;
}

}  // namespace

nlohmann::json GameTest::SavedClassicGame(const Rows& rows, int adds, int score) {
    // The add-rows go both into the board's own text and into GameplaySaved below, so that the two
    // agree.
    const nlohmann::json slot{{"mode", "GameData_None"},
                              {"save", BoardDocument{ParseBoard(rows), adds}.ToText()}};
    return {{"SaveGameBoard", nlohmann::json::array({slot})},
            {"GameplaySaved", {{"NumAdds", adds}, {"NumHints", 3}, {"ClassicCurrentScore", score}}}};
}

void GameTest::StartClassic(const nlohmann::json& profile) {
    LaunchToHome(profile);
    Click("new_game");
    AwaitReady();
}

void GameTest::ContinueClassic(const Rows& rows, int adds, int score) {
    LaunchToHome(SavedClassicGame(rows, adds, score));
    Click("continue");
    AwaitReady();
}

GameLook GameTest::Look() const {
    const std::optional<GameLook> game = LookAtGame();
    if (!game) throw DriveError("No game is on screen. " + Situation());
    return *game;
}

std::string GameTest::Outcome() const {
    // When several of these show at once, the first in this order is the answer.
    for (const char* dialog : {"Win", "GameOver", "Revive"}) {
        if (HasDialog(dialog)) return dialog;
    }
    return {};
}

void GameTest::AwaitReadyOrOutcome() {
    // Answers the id of the button that clears the way, or an empty text. The theme button counts
    // only while settings does not answer and the HUD blocks input; otherwise it is an ordinary
    // button and must not be pressed.
    const auto inTheWay = [this]() -> std::string {
        for (const char* dialog : {"MechanicTutorial", "RateUs", "JoinFacebookGroup", "CustomTheme"}) {
            if (HasDialog(dialog) && HasButton("close")) return "close";
        }
        return HasButton("theme") && !HasButton("settings") && RunningGame().InGameHUD->IsInputBlock()
                   ? "theme"
                   : "";
    };
    const auto isSettled = [this] {
        const std::optional<GameLook> game = LookAtGame();
        return (game && game->ready) || !Outcome().empty();
    };
    while (!isSettled()) {
        Await("the board to be ready", [&] { return isSettled() || !inTheWay().empty(); });
        // The wait ends for either reason, so both are asked again: a board that has settled
        // meanwhile needs no click. The pause after a click lets the dialog leave before the next
        // look, which could otherwise find the same button.
        if (const std::string button = inTheWay(); !button.empty() && !isSettled()) {
            Click(button);
            Wait(0.6);
        }
    }
}

void GameTest::AwaitReady() {
    // The dialog of the last game may still be on its way out.
    Await("the result dialog to close", [this] { return Outcome().empty(); });
    AwaitReadyOrOutcome();
    if (!Outcome().empty()) throw DriveError("The game has ended. " + Situation());
}

void GameTest::SetBoard(const Rows& rows) {
    AwaitReady();
    GameRef& game = RunningGame();
    BoardGrid board = ParseBoard(rows);
    // The rules and the view get the same padded grid, so that a tapped tile has the value that
    // the rules hold. The choice is released before the tiles under it change.
    PadWithEmptySlots(board, game.BoardLogic.FullLineInView());
    game.BoardUI()->ReleaseAllChosenTile();
    game.BoardLogic.SetBoardByDynamicArray(board);
    game.BoardUI()->SetBoard(board);
    Frame();
}

void GameTest::SetAdds(int count) {
    GlobalInfo::Info().NumAdds = count;
    RunningGame().InGameHUD->UpdateBoosterNumbers();
}

void GameTest::TapPair(CellPos first, CellPos second) {
    AwaitReady();
    TapCell(first.x, first.y);
    TapCell(second.x, second.y);
}

// Pressing Add counts as a move too, so true does not mean that a pair was taken. The outcome is
// asked only after the wait, when the move before has played out.
bool GameTest::PlayMove() {
    AwaitReadyOrOutcome();
    if (!Outcome().empty()) return false;
    if (const std::optional<HintPair> hint = RunningGame().BoardLogic.FindHint()) {
        TapPair(CellPos::Of(hint->from), CellPos::Of(hint->to));
    } else {
        Click("add");
    }
    return true;
}

std::string GameTest::PlayToEnd(int maxMoves) {
    AwaitReady();
    // The count is tested before the move, so a `maxMoves` of 0 plays nothing.
    while (maxMoves-- > 0 && PlayMove()) {
    }
    return Outcome();
}

std::string GameTest::RowThatBringsTheWinCloser() {
    const GemSupply gems = RunningGame().BoardSurroundings.Gems();
    if (GameManager::Ins().CurrenGameMode != GameMode::Gem || gems.kindsToCollect.empty()) return "5 5";
    // Both gems are of the first kind still to collect, and the 1 has no partner, so the row
    // stays. A suffix of 2 would give "g5:2 g5:2 1".
    return fmt::format("g5:{0} g5:{0} 1", gems.SuffixOf(gems.kindsToCollect.front()));
}

void GameTest::WinLevel() {
    constexpr int MAX_BOARDS = 60;
    AwaitReady();
    // One pair may not meet the goal, so a new board is laid each time until a dialog ends the
    // game. If that is not a win, or the boards run out, the wait for Win throws.
    for (int board = 0; board < MAX_BOARDS && Outcome().empty(); ++board) {
        SetBoard({RowThatBringsTheWinCloser()});
        TapPair({0, 0}, {1, 0});
        AwaitReadyOrOutcome();
    }
    AwaitDialog("Win");
}

void GameTest::LoseGame() {
    SetBoard({"5 5 1 2"});
    // The add-rows must be gone before the tap: once the fives are taken, 1 and 2 are left, and an
    // add-row would still be a move.
    SetAdds(0);
    TapPair({0, 0}, {1, 0});
    Await("the loss", [this] { return HasDialog("Revive") || HasDialog("GameOver"); });
}

#pragma once

#include "game/board/board_grid.h"
#include "support/play_test.h"

/// A PlayTest with a player, who moves by real taps. Boards are written as `look` shows them.
class GameTest : public PlayTest {
protected:
    using Rows = std::vector<std::string>;

    /// The profile fields of a classic game left with this board, for LaunchToHome.
    static nlohmann::json SavedClassicGame(const Rows& rows, int adds = 5, int score = 100);
    /// From a fresh profile to a board that is ready.
    void StartClassic(const nlohmann::json& profile = nlohmann::json::object());
    void ContinueClassic(const Rows& rows, int adds = 5, int score = 100);

    /// Throws off a game screen.
    GameLook Look() const;
    /// Waits until a tap on a tile would be taken. On the way it dismisses a mechanic's tutorial, the
    /// requests that follow a stage, and the theme tutorial.
    void AwaitReady();

    /// These replace the running game's board and add-rows.
    void SetBoard(const Rows& rows);
    static void SetAdds(int count);

    /// Waits until the board is ready, then taps both cells.
    void TapPair(CellPos first, CellPos second);
    /// Takes the pair that a hint would show, else presses Add. False once the game is won or lost.
    bool PlayMove();
    /// Plays until the Win, Revive or GameOver dialog shows, and answers its name. A classic game that is
    /// still going after `maxMoves` answers nothing.
    std::string PlayToEnd(int maxMoves = 3000);

    /// A pair that carries two of the gems still needed, in a row that stays; else a pair that clears the
    /// stage.
    static std::string RowThatBringsTheWinCloser();
    /// Wins the running level on boards laid out for it, and waits for the Win dialog.
    void WinLevel();
    /// Takes the last pair of a dead board, and waits for the Revive or GameOver dialog.
    void LoseGame();

    /// The dialog that has ended the game, or an empty text.
    std::string Outcome() const;
    void AwaitReadyOrOutcome();
};

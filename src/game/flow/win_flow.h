#pragma once

class GameManager;

/// A won level: it is credited, its saved board is dropped, and the win dialog opens.
class WinFlow {
public:
    explicit WinFlow(GameManager& manager) : _manager(manager) {}

    /// A block or score level; the dialog opens at once.
    void WinScoreMode();
    /// A gem level; the dialog waits for the last gem to land. Runs once per game.
    void WinGame();
    // A continued game that was closed between its winning pair and its win.
    void ResumeWin();

private:
    void StopPlay();
    void CreditLevel();
    void ShowDialog(bool rotatePictures);

    GameManager& _manager;
};

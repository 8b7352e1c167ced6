#pragma once

#include "engine/base/object.h"
#include "game/flow/win_records.h"

class GameManager;

/// A won level: it is credited, its saved board is dropped, and the win dialog opens.
class WinFlow {
public:
    explicit WinFlow(GameManager& manager) : _manager(manager) {}

    /// A block or score level; the dialog opens at once.
    void WinScoreMode();
    /// A gem level; the dialog waits for the last gem to land. Runs once per game.
    void WinGame();
    /// A continued game whose board was stored with its goal met, by an older version.
    void ResumeWin();

    /// The records' halves of the two above: the level is credited and its saved board dropped, each
    /// saved together. A game is credited once, whichever of the pair, a cheat or a resumed win asks
    /// first; the others change nothing.
    void CommitScoreModeWin();
    void CommitGemWin();
    /// Their views' halves: play stops and the win dialog opens.
    void ShowScoreModeWin();
    void ShowGemWin();

private:
    /// True once per game.
    bool TakeCredit();
    void StopPlay();
    void ForgetRunningGame();
    void CreditLevel();
    void ShowDialog(bool rotatePictures);

    GameManager& _manager;
    engine::Owner _creditedRound;
    WinRecords::WonLevel _wonLevel;
};

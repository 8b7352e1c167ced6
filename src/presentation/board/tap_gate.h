#pragma once

#include <optional>

#include "game/board/board_grid.h"

class ZoBoardItem;
class ZoGameBoardUI;

/// Decides whether a press on a live tile reaches the game flow.
class TapGate {
public:
    explicit TapGate(ZoGameBoardUI& board) : _board(board) {}

    /// Logs why when it refuses.
    bool Admits(const ZoBoardItem& item);
    static bool IsDialogInTheWay();

private:
    bool IsOnScreen(const ZoBoardItem& item) const;
    void WatchLastPair(CellPos tapped);

    ZoGameBoardUI& _board;
    /// The tile chosen first in the tutorial's last step.
    std::optional<CellPos> _lastPairFirstItem;
};

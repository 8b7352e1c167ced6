#pragma once

#include "game/board/board_context.h"
#include "game/board/board_grid.h"

/// The colour of the cells that the rules write themselves.
inline constexpr int NO_COLOR = -1;

/// Puts numbers on a grid. Both operations answer the cells they wrote, in writing order.
class BoardFill {
public:
    BoardFill(BoardGrid& board, BoardContext& context, GameMode mode, SubGameMode subMode)
        : _board(board), _context(context), _mode(mode), _subMode(subMode) {}

    CellList DealNewBoard();
    /// The add-row booster: a copy of every number in play, after the last number.
    CellList AppendCopies(bool withWoodAndGems);

private:
    int CopyColor();

    BoardGrid& _board;
    BoardContext& _context;
    GameMode _mode;
    SubGameMode _subMode;
};

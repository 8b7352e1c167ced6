#pragma once

#include <optional>

#include "game/board/tile_placing.h"

/// Fills block boards and places their wood: at most one new block a row, never beside another.
class BoardLogicBlockMode {
public:
    BoardLogicBlockMode(BoardGrid& board, BoardContext& context) : _board(board), _context(context) {}

    CellList FillNumberIntoEmptyBoard(const DigitList& digits, int blockCount);
    CellList FillNumberIntoFromLevelDesign(const DealSettings& settings);

    /// Wood of a new board, never on a ready pair. Fewer when there is no room.
    PlaceList GetRandomBlockTileIndex(const DigitList& digits, int blockCount);
    /// Wood among the copies of an add-row; no list when this add-row gets none.
    std::optional<PlaceList> GetBlockTileIndexFromBooster(int remainingNumbers);

private:
    std::optional<CellPos> FirstBlockInRow(int y) const;
    int FirstRowWithRoom(int from) const;

    BoardGrid& _board;
    BoardContext& _context;
};

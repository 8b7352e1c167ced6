#pragma once

#include "game/board/tile_placing.h"

/// Fills classic and score boards, and places their ice.
class BoardLogicClassicMode {
public:
    BoardLogicClassicMode(BoardGrid& board, BoardContext& context) : _board(board), _context(context) {}

    CellList FillNumberIntoEmptyBoard(const DigitList& digits, int iceCount, bool iceNearMatched);
    CellList GetFilledFromLevelDesign(const DealSettings& settings);
    /// The same for a score level.
    CellList FillNumberFromLevelDesign(const DealSettings& settings);

    /// Ice of a new board: never on a ready pair nor beside other ice. Fewer when there is no room.
    PlaceList GetRandomIceTileIndex(const DigitList& digits, int iceCount, bool iceNearMatched);
    /// Ice among the copies of an add-row.
    PlaceList GetBlockTileIndexFromBooster(int remainingNumbers);

private:
    void PlaceIce(PlaceList& candidates, int iceCount, PlaceList& ice);
    PlaceList CopiesThatMayFreeze(int remainingNumbers) const;

    BoardGrid& _board;
    BoardContext& _context;
};

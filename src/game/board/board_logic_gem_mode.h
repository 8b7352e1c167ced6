#pragma once

#include "game/board/tile_placing.h"

/// Fills gem boards: which numbers carry a gem, and of which kind. No gem lies beside another.
class BoardLogicGemMode {
public:
    BoardLogicGemMode(BoardGrid& board, BoardContext& context)
        : _board(board), _context(context), _gems(context.Gems()) {}

    CellList FillNumberIntoEmptyBoard(const DigitList& digits);
    CellList FillNumberIntoFromLeveDesign(const DealSettings& settings);

    /// The kinds of a new board: up to three of those still to collect.
    std::vector<int> GetTypeList();
    /// The places of a new board's gems.
    PlaceList GetIdxList(const DigitList& digits);

    /// The places and the kinds of the gems among the copies of an add-row.
    PlaceList GetIdxListFromBooster(PlaceList copies);
    std::vector<int> GetTypeListWhenUseBooster();
    const std::vector<int>& GetGemTypesCanSpawn() const { return _gems.kindsToCollect; }

    void PutGem(ZoBoardItemData& cell, int kind) const;

private:
    PlaceList GetRandomGemTileIndex(int amount, PlaceList candidates);
    int RollAddRowGemCount();

    BoardGrid& _board;
    BoardContext& _context;
    GemSupply _gems;
};

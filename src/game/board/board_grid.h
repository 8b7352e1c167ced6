#pragma once

#include <cstdlib>
#include <vector>

#include "game/board/dynamic_array_2d.h"
#include "game/board/zo_board_item_data.h"

inline constexpr int FIXED_BOARD_WIDTH = 9;
inline constexpr int INIT_LINE = 3;  // numbered rows of a plain new board

/// A place on the board: x is the column from the left, y the row from the top.
struct CellPos {
    int x = 0;
    int y = 0;

    static constexpr CellPos Of(const ZoBoardItemData& cell) { return {cell.x, cell.y}; }
    static constexpr CellPos FromIndex(int index) {
        return {index % FIXED_BOARD_WIDTH, index / FIXED_BOARD_WIDTH};
    }
    constexpr int Index() const { return y * FIXED_BOARD_WIDTH + x; }
    /// The following place in reading order.
    constexpr CellPos Next() const { return FromIndex(Index() + 1); }
    /// The same place or one of the eight around it.
    bool Touches(CellPos other) const { return std::abs(x - other.x) <= 1 && std::abs(y - other.y) <= 1; }

    bool operator==(const CellPos&) const = default;
};

/// Every stored cell's x and y equal its place in the grid.
using BoardGrid = DynamicArray2D<ZoBoardItemData>;
using CellList = std::vector<ZoBoardItemData>;

constexpr int RowsFor(int cellCount) {
    return (cellCount + FIXED_BOARD_WIDTH - 1) / FIXED_BOARD_WIDTH;
}

constexpr ZoBoardItemData EmptySlot(CellPos at) {
    return {.x = at.x, .y = at.y, .value = ZoBoardItemData::EMPTY};
}

constexpr ZoBoardItemData NumberCell(CellPos at, int value) {
    return {.x = at.x, .y = at.y, .value = value, .active = true};
}

/// The last cell that holds a number, cleared or not; the default cell when there is none.
inline ZoBoardItemData LastNumber(const BoardGrid& board) {
    return board.Last([](const ZoBoardItemData& cell) { return cell.value > 0; });
}

/// Completes short rows with empty slots and appends empty rows up to `rows`.
inline void PadWithEmptySlots(BoardGrid& board, int rows) {
    for (int y = 0; y < std::max(rows, board.Height()); ++y) {
        for (int x = std::max(board.GetLength(y), 0); x < FIXED_BOARD_WIDTH; ++x) {
            board.Set(x, y, EmptySlot({x, y}));
        }
    }
}

/*
 * Helpers that turn digits into a layout of cells, find places in it and write it to the grid,
 * along with the add-row roll and size class. A layout is in reading order, so a place's index is
 * also its position in the list.
 */
#include "game/board/tile_placing.h"

#include <fmt/format.h>

#include "engine/base/random.h"

bool CheckValidSurroundingBlocks(CellPos at, const PlaceList& tiles) {
    return std::ranges::none_of(tiles, [at](CellPos tile) { return at.Touches(tile); });
}

CellList LayOutDigits(const DigitList& digits, int rows) {
    CellList cells;
    // The layout has exactly `rows` full rows; digits beyond them are dropped.
    for (int i = 0; i < rows * FIXED_BOARD_WIDTH; ++i) {
        const CellPos at = CellPos::FromIndex(i);
        cells.push_back(i < std::ssize(digits) ? NumberCell(at, digits[i]) : EmptySlot(at));
    }
    return cells;
}

ZoBoardItemData* CellAt(CellList& layout, CellPos at) {
    return at.Index() < std::ssize(layout) ? &layout[at.Index()] : nullptr;
}

CellList WriteCells(BoardGrid& board, CellList cells) {
    for (const auto& cell : cells) board.Set(cell.x, cell.y, cell);
    return cells;
}

bool RollAddRowBonus(BoardContext& context, int remainingNumbers) {
    constexpr int BONUS_ABOVE = 75;
    // The roll runs from 1 to 100, so 76 to 100 win; the remaining numbers affect only the log.
    const int roll = context.Random().Range(0, 100) + 1;
    context.Log(fmt::format("@Jorn: fill {} more numbers - moreBlocksChance @ fill from booster = {} / {}",
                            remainingNumbers, roll, BONUS_ABOVE));
    return roll > BONUS_ABOVE;
}

int AddRowSizeClass(int remainingNumbers) {
    constexpr std::array THRESHOLDS = {10, 28, 55};
    // Counts the thresholds not above the number, which needs them sorted: 9 gives 0, 10 gives 1,
    // 54 gives 2 and 55 gives 3.
    return static_cast<int>(std::ranges::upper_bound(THRESHOLDS, remainingNumbers) - THRESHOLDS.begin());
}

void LogRejectedPlace(BoardContext& context, CellPos at) {
    context.Log(fmt::format("@Jorn: coordinate({}, {}) not valid, continue", at.x + 1, at.y + 1));
}

#pragma once

#include <vector>

#include "game/board/board_context.h"
#include "game/board/board_grid.h"
#include "game/board/ready_pairs.h"

// What the fillers of all modes share.

using PlaceList = std::vector<CellPos>;

/// True when none of the tiles lies at or around the place.
bool CheckValidSurroundingBlocks(CellPos at, const PlaceList& tiles);

/// The cells of a new board's visible rows: the digits in reading order, then empty slots.
CellList LayOutDigits(const DigitList& digits, int rows);
/// The cell at this place of such a layout, or null when the place lies below it.
ZoBoardItemData* CellAt(CellList& layout, CellPos at);
/// Writes the cells into the grid and hands them back.
CellList WriteCells(BoardGrid& board, CellList cells);

/// One add-row in four gets an ice tile more, or a wood block fewer.
bool RollAddRowBonus(BoardContext& context, int remainingNumbers);
/// 1 from 10 numbers to copy, 2 from 28, 3 from 55.
int AddRowSizeClass(int remainingNumbers);
void LogRejectedPlace(BoardContext& context, CellPos at);

#pragma once

#include <string>
#include <vector>

#include "game/board/board_grid.h"

// A board as text, a row a line: `4` in play, `-4` cleared, `.` empty, `W` wood, `i4` ice, `g4` gem.

std::string FormatCell(const ZoBoardItemData& cell);
/// Rows that are wholly empty at the bottom are left out.
std::vector<std::string> FormatBoard(const BoardGrid& board);
/// Short rows are completed with empty slots; `g4:2` gives a gem its picture. Throws std::invalid_argument.
BoardGrid ParseBoard(const std::vector<std::string>& rows);

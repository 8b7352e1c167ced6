#pragma once

#include <vector>

#include "game/board/board_grid.h"

/// How far apart the two cells of a pair lie; it decides the pair's score and its praise.
enum class Distance {
    None = 0,               // neighbours
    LastAndFirstShort = 1,  // the end of a row and the start of the next
    LastAndFirstLong = 2,   // adjacent rows, two or more columns apart
    Short = 3,              // 2 to 5 apart in a line
    Long = 4,               // 6 or more apart in a line
};

Distance ClassifyDistance(CellPos first, CellPos second);

/// What a pair is worth before the stage multiplier.
constexpr int DistanceFactor(Distance distance) {
    if (distance == Distance::None) return 1;
    return distance == Distance::LastAndFirstShort ? 2 : 4;
}

/// True when only cleared cells lie between the two along a row, a column or a diagonal, or, for cells of
/// adjacent rows, in reading order.
bool SeeEachOther(const BoardGrid& board, CellPos a, CellPos b);

/// The places strictly between the two: on their straight line when they share one, else in reading order.
std::vector<CellPos> PlacesBetween(CellPos a, CellPos b);

#pragma once

#include <array>
#include <vector>

#include "game/board/board_grid.h"

// A ready pair is two neighbours in the first three rows of a new board whose digits pair. These functions
// work on the digits of such a board in reading order.

using DigitList = std::vector<int>;

struct NeighbourEntry {
    CellPos at;
    bool counts = false;  // it lies in the first three rows and inside the list
    bool matched = false;
};

/// The eight places around a position in reading order, then the start of the next row for a row's last cell.
struct NeighbourEntries {
    static constexpr int WRAP = 8;

    std::array<NeighbourEntry, WRAP + 1> entries;

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
};

NeighbourEntries ValidMatchesToIndex(int index, const DigitList& digits);
/// A flag per digit: it belongs to a ready pair.
std::vector<bool> GetMatchedIndicesList(const DigitList& digits);

struct IndexPair {
    int first = 0;
    int second = 0;
};

/// Ready pairs that share no position, chosen greedily in reading order.
std::vector<IndexPair> DisjointReadyPairs(const DigitList& digits);

constexpr bool ValidUnMatch(int a, int b) {
    return b >= 0 && !ValidMatch(a, b);
}

constexpr int CoordinatesToIndex(int x, int y, int maxCols) {
    return x * maxCols + y;
}

/// The digit that adds up to ten with the one at `index`; -1 when a partner of that position already holds
/// it.
int ValidNumber(int index, const DigitList& digits);

#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace PlayableAds {

/// A board's numbers as they read on screen: the top row first.
template <size_t COLUMNS, size_t ROWS>
using NumberTable = std::array<std::array<int, COLUMNS>, ROWS>;

template <size_t COLUMNS, size_t ROWS>
int NumberAt(const NumberTable<COLUMNS, ROWS>& table, engine::IntVec2 cell) {
    return table.at(ROWS - 1 - cell.y).at(cell.x);
}

/// Two cells of a script.
struct CellPair {
    engine::IntVec2 first;
    engine::IntVec2 second;
};

/// The blocks of a board by cell, with y counted from the bottom. An empty cell holds an empty handle.
template <class Block, int COLUMNS, int ROWS>
class BlockGrid {
public:
    static bool Contains(engine::IntVec2 cell) {
        return cell.x >= 0 && cell.x < COLUMNS && cell.y >= 0 && cell.y < ROWS;
    }
    /// Column by column, each from the bottom.
    static std::vector<engine::IntVec2> Cells() {
        std::vector<engine::IntVec2> cells;
        for (int x = 0; x < COLUMNS; ++x) {
            for (int y = 0; y < ROWS; ++y) cells.emplace_back(x, y);
        }
        return cells;
    }

    engine::Handle<Block>& operator[](engine::IntVec2 cell) { return _blocks.at(cell.x).at(cell.y); }

    void EnableAll() {
        for (const engine::IntVec2& cell : Cells()) {
            if (const auto& block = (*this)[cell]) block->SetEnable(true);
        }
    }

private:
    std::array<std::array<engine::Handle<Block>, ROWS>, COLUMNS> _blocks;
};

}  // namespace PlayableAds

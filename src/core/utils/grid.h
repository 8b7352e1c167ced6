#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/log/game_log.h"
#include "engine/base/math.h"

namespace Utils {

/// Indexed [row][column].
template <class T>
using Grid = std::vector<std::vector<T>>;

/// Turns one ring of a square grid a quarter clockwise.
template <class T>
void RotateEgde(Grid<T>& grid, int layer, int elementCount) {
    GameLog::LogI(engine::Format("layer {0} element count {1}", layer, elementCount));
    const int last = layer + elementCount - 1;
    for (int i = 0; i < elementCount - 1; ++i) {
        T& top = grid[layer][layer + i];
        std::swap(top, grid[layer + i][last]);
        std::swap(top, grid[last][last - i]);
        std::swap(top, grid[last - i][layer]);
    }
}

/// Turns a square grid a quarter clockwise, in place.
template <class T>
Grid<T>& RotateMatrix(Grid<T>& grid) {
    const int side = static_cast<int>(grid.size());
    if (side == 0 || std::ranges::any_of(grid, [&](const auto& row) { return std::ssize(row) != side; })) {
        GameLog::LogW("[RotateMatrix] Input is invalid");
        return grid;
    }
    for (int ring = 0; ring < side / 2; ++ring) RotateEgde(grid, ring, side - 2 * ring);
    return grid;
}

template <class T>
void PrintValues(const Grid<T>& grid) {
    for (const auto& row : grid) {
        std::string text;
        for (const T& cell : row) text += engine::Format("{0},", cell);
        text.erase(text.find_last_not_of(',') + 1).erase(0, text.find_first_not_of(','));
        GameLog::LogI("[" + text + "]\n");
    }
}

}  // namespace Utils

namespace Kavrin::Utils {

/// False, and nothing copied, unless the two have the same shape.
template <class T>
bool Arr2DCopyTo(const ::Utils::Grid<T>& origin, ::Utils::Grid<T>& target) {
    if (!std::ranges::equal(origin, target,
                            [](const auto& a, const auto& b) { return a.size() == b.size(); })) {
        return false;
    }
    target = origin;
    return true;
}

inline int ArrConvert2DTo1D(int x, int y, int width, int /*height*/) {
    return x + y * width;
}

/// Divides by the longer side, so it undoes ArrConvert2DTo1D only for grids that are not higher than wide.
inline engine::IntVec2 ArrConvert1DTo2D(int id, int width, int height) {
    const int divisor = std::max(width, height);
    return {id % divisor, id / divisor};
}

}  // namespace Kavrin::Utils

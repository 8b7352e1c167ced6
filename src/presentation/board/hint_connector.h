#pragma once

#include <optional>

#include "engine/base/math.h"
#include "game/board/board_grid.h"
#include "presentation/board/zo_board_item.h"

/// The line that joins the two cells of a pair. It hangs on the tile that comes first in reading order.
namespace HintConnector {

/// Lengths are scales of the tile's connector template.
struct Shape {
    /// The part of a pair around the end of a row that comes in from the left, on the next row.
    struct Wrapped {
        float length = 0;
        engine::Vec2 position{0};
    };

    CellPos first;
    float length = 0;
    float degrees = 0;
    bool diagonal = false;
    std::optional<Wrapped> second = {};
};

Shape ShapeOf(CellPos cell1, CellPos cell2);
/// False for cells that touch.
bool CanDrawHintConnector(CellPos cell1, CellPos cell2);

/// The booster's line grows and stays. That of a taken pair flashes, and counts towards the diagonal streak.
void Draw(const TileGrid& tiles, CellPos cell1, CellPos cell2, bool fromBooster);

/// Removes the lines that start at these tiles.
void Destroy(const TileList& tiles);

}  // namespace HintConnector

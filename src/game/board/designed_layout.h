#pragma once

#include "game/board/tile_placing.h"

// What the fillers share when a board comes from a level design, `settings.design`.

/// Generated digits for the cells that a design with special tiles leaves open.
DigitList GenerateForDesign(BoardContext& context, const DealSettings& settings);
/// The visible rows with the design's own digits, and generated ones, in order, in its open cells.
CellList LayOutDesign(const LevelDesign& design, const DigitList& generated, int rows);

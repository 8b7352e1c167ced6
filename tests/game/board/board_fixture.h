/*
 * Sets up the game rules on a board written as text, over a context that the test controls. The
 * constructor sets the mode before it hands over the grid, and later changes to context take
 * effect in the next call on logic.
 */
#pragma once

#include <gtest/gtest.h>

#include "game/board/board_notation.h"
#include "game/board/zo_game_board_logic.h"
#include "support/plain_board_context.h"

using Rows = std::vector<std::string>;

/// The rules over a board that a test writes out or has dealt.
struct TestBoard {
    explicit TestBoard(const Rows& rows = {}, GameMode mode = GameMode::Classic,
                       SubGameMode subMode = SubGameMode::None, int seed = 1)
        : context(seed) {
        logic.Init(mode, subMode);
        BoardGrid grid = ParseBoard(rows);
        // Without rows the grid stays empty, so that a following Fill deals a new board instead of
        // appending.
        if (!rows.empty()) PadWithEmptySlots(grid, context.rowsInView);
        logic.SetBoardByDynamicArray(grid);
    }

    NumberCombineResult Take(CellPos a, CellPos b) { return logic.Combine(a.x, a.y, b.x, b.y, removed); }
    bool Accepts(CellPos a, CellPos b) {
        return logic.Combine(a.x, a.y, b.x, b.y, removed, true) != NumberCombineResult::WRONG_COMBINE;
    }
    Rows Text() const { return FormatBoard(logic.Board()); }
    CellList OfKind(TileType kind) const {
        return logic.Board().ToList([kind](const ZoBoardItemData& cell) { return cell.tileType == kind; });
    }

    // Must stay declared before logic, which is built from it; members are initialised in the
    // order of declaration.
    PlainBoardContext context;
    ZoGameBoardLogic logic{context};
    std::vector<int> removed;
};

#pragma once

#include <optional>

#include "game/board/board_grid.h"

/// A pair that can be taken now; `from` comes first in reading order.
struct HintPair {
    ZoBoardItemData from;
    ZoBoardItemData to;
};

/// Looks for pairs. A search stops at the first cell that is not clear, so each cleared cell is passed once
/// per direction and the whole board takes linear time.
class HintSearch {
public:
    explicit HintSearch(const BoardGrid& board) : _board(board), _lastRow(LastNumber(board).y) {}

    /// The pair whose first cell comes earliest; its partner below is preferred, then the one in reading
    /// order, then down-right, then down-left.
    std::optional<HintPair> FindHint() const;

    /// The partner of `from` in one direction, or null.
    const ZoBoardItemData* CheckVertical(const ZoBoardItemData& from) const { return CheckDown(from, 0); }
    const ZoBoardItemData* CheckHorizontal(const ZoBoardItemData& from) const;
    const ZoBoardItemData* CheckDiagonal(const ZoBoardItemData& from) const { return CheckDown(from, 1); }
    const ZoBoardItemData* CheckAntiDiagonal(const ZoBoardItemData& from) const {
        return CheckDown(from, -1);
    }

private:
    const ZoBoardItemData* CheckDown(const ZoBoardItemData& from, int columnStep) const;

    const BoardGrid& _board;
    int _lastRow;
};

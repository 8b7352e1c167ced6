/*
 * Searches from each choosable cell toward later cells only, so a pair is found from its earlier
 * member. In each direction the first cell that is not clear settles the matter: it is the
 * partner, or that direction has none. The last row is fixed at construction and the Check methods
 * return pointers into the board, so neither outlives a change of its rows.
 */
#include "game/board/hint_search.h"

namespace {

const ZoBoardItemData* AsPartner(const ZoBoardItemData& from, const ZoBoardItemData& candidate) {
    return candidate.IsChoosable() && ValidMatch(from.value, candidate.value) ? &candidate : nullptr;
}

}  // namespace

std::optional<HintPair> HintSearch::FindHint() const {
    for (const auto& row : _board.Rows()) {
        for (const ZoBoardItemData& from : row) {
            if (!from.IsChoosable()) continue;
            const ZoBoardItemData* to = CheckVertical(from);
            if (!to) to = CheckHorizontal(from);
            if (!to) to = CheckDiagonal(from);
            if (!to) to = CheckAntiDiagonal(from);
            if (to) return HintPair{from, *to};
        }
    }
    return std::nullopt;
}

// Like the pair rule, the walk reaches into the next row and no further.
const ZoBoardItemData* HintSearch::CheckHorizontal(const ZoBoardItemData& from) const {
    for (int y = from.y; y <= std::min(from.y + 1, _lastRow); ++y) {
        const int length = _board.GetLength(y);
        for (int x = y == from.y ? from.x + 1 : 0; x < length; ++x) {
            if (const auto& cell = _board.Rows()[y][x]; !cell.IsClear()) return AsPartner(from, cell);
        }
    }
    return nullptr;
}

const ZoBoardItemData* HintSearch::CheckDown(const ZoBoardItemData& from, int columnStep) const {
    int x = from.x + columnStep;
    // A row too short to reach this column is passed like a cleared cell; leaving the board
    // sideways ends a diagonal.
    for (int y = from.y + 1; y <= _lastRow && x >= 0 && x < FIXED_BOARD_WIDTH; ++y, x += columnStep) {
        const auto& row = _board.Rows()[y];
        if (x < std::ssize(row) && !row[x].IsClear()) return AsPartner(from, row[x]);
    }
    return nullptr;
}

/*
 * Finds pairs among neighbouring digits by having ValidMatchesToIndex examine nine places around a
 * position, on which the other functions build. Places that do not count stay in the result with
 * coordinates that may lie outside the list, so callers must check `matched` before using an
 * entry's index. The position asked about must itself lie in the list.
 */
#include "game/board/ready_pairs.h"

NeighbourEntries ValidMatchesToIndex(int index, const DigitList& digits) {
    const auto [x, y] = CellPos::FromIndex(index);
    // The place (-1, -1) never counts, so cells that do not end a row need no special case.
    const CellPos wrap = x == FIXED_BOARD_WIDTH - 1 ? CellPos{0, y + 1} : CellPos{-1, -1};
    const std::array<CellPos, NeighbourEntries::WRAP + 1> places = {{{x - 1, y - 1},
                                                                     {x, y - 1},
                                                                     {x + 1, y - 1},
                                                                     {x - 1, y},
                                                                     {x + 1, y},
                                                                     {x - 1, y + 1},
                                                                     {x, y + 1},
                                                                     {x + 1, y + 1},
                                                                     wrap}};
    NeighbourEntries result;
    for (std::size_t i = 0; i < places.size(); ++i) {
        const CellPos at = places[i];
        // The column must be checked before the index is used: right of (8, 0) lies (9, 0), whose
        // index 9 is really the start of the next row. That place may enter through the wrap entry
        // alone.
        const bool controlled = at.y >= 0 && at.y < INIT_LINE && at.x >= 0 && at.x < FIXED_BOARD_WIDTH;
        const bool counts = controlled && at.Index() < std::ssize(digits);
        result.entries[i] = {at, counts, counts && ValidMatch(digits[index], digits[at.Index()])};
    }
    return result;
}

std::vector<bool> GetMatchedIndicesList(const DigitList& digits) {
    std::vector<bool> flags(digits.size());
    for (int i = 0; i < std::ssize(digits); ++i) {
        for (const NeighbourEntry& entry : ValidMatchesToIndex(i, digits)) {
            if (!entry.matched) continue;
            flags[i] = true;
            // The partner is flagged too because a wrap pair is seen from one side only: index 8
            // lists index 9, but index 9 does not list index 8.
            flags[entry.at.Index()] = true;
        }
    }
    return flags;
}

std::vector<IndexPair> DisjointReadyPairs(const DigitList& digits) {
    std::vector<IndexPair> pairs;
    std::vector<bool> paired(digits.size());
    for (int i = 0; i < std::ssize(digits); ++i) {
        const auto tryPair = [&](const NeighbourEntry& entry) {
            if (!entry.matched || paired[i] || paired[entry.at.Index()]) return;
            paired[i] = true;
            paired[entry.at.Index()] = true;
            pairs.push_back({i, entry.at.Index()});
        };
        const NeighbourEntries neighbours = ValidMatchesToIndex(i, digits);
        // The wrap partner goes first, so a row's last cell prefers it to its other neighbours.
        // The loop below meets it again without effect, since a paired position is refused.
        tryPair(neighbours.entries[NeighbourEntries::WRAP]);
        std::ranges::for_each(neighbours, tryPair);
    }
    return pairs;
}

int ValidNumber(int index, const DigitList& digits) {
    const int complement = 10 - digits[index];
    // Only a matching neighbour that holds the complement blocks it: a 3 next to a 7 gives -1,
    // while a 3 next to another 3 still gives 7.
    const bool taken = std::ranges::any_of(
        ValidMatchesToIndex(index, digits),
        [&](const NeighbourEntry& entry) { return entry.matched && digits[entry.at.Index()] == complement; });
    return taken || complement < 1 || complement > 9 ? -1 : complement;
}

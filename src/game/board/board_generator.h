#pragma once

#include "game/board/board_context.h"
#include "game/board/ready_pairs.h"

/// Decides which digits a new board is dealt: few accidental pairs, and as many ready pairs as the stage asks
/// for. A seed reproduces a board only while the order of the draws stays as it is.
class BoardGenerator {
public:
    static constexpr int NO_CAP = -1;

    BoardGenerator(BoardContext& context, const DealSettings& settings)
        : _context(context), _wantedPairs(settings.readyPairs), _highestStage(settings.highestStage) {}

    /// The digits of a board of this size in reading order, at most `maxNum` of them.
    DigitList MatchControlList(int totalRow, int totalCol, int maxNum);
    /// `maxNumber` draws from min to max, both included.
    DigitList DomainList(int min, int max, int maxNumber);
    /// Takes the first digit out; a random digit when there is none.
    int PopNumberFromList(DigitList* numberList);

private:
    void LogTarget();

    BoardContext& _context;
    int _wantedPairs;
    int _highestStage;
};

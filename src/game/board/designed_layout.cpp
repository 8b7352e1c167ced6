/*
 * Prepares the digits of a designed board in two steps: generate whole rows, then merge them with
 * the design's own digits. The second step relies on the first having produced at least one digit
 * for each designed cell.
 */
#include "game/board/designed_layout.h"

#include "game/board/board_generator.h"
#include "game/board/level_design.h"

DigitList GenerateForDesign(BoardContext& context, const DealSettings& settings) {
    const int numbers = static_cast<int>(settings.design->GetListLevelFixNumber().size());
    const int specials = static_cast<int>(settings.design->GetListLevelFixGem().size());
    // Covers the longer of the two lists: 20 numbers need 3 rows and 30 special tiles need 4, so
    // 36 digits are generated.
    const int rows = std::max(numbers > 0 ? RowsFor(numbers) : INIT_LINE, RowsFor(specials));
    return BoardGenerator(context, settings)
        .MatchControlList(rows, FIXED_BOARD_WIDTH, BoardGenerator::NO_CAP);
}

CellList LayOutDesign(const LevelDesign& design, const DigitList& generated, int rows) {
    const auto& numbers = design.GetListLevelFixNumber();
    if (numbers.empty()) return LayOutDigits(generated, rows);
    DigitList digits;
    auto next = generated.begin();
    // A generated digit is used up only by an open cell: the design 5, 0, 7 with generated 2, 8
    // gives 5, 2, 7.
    for (const LevelCell& cell : numbers) digits.push_back(cell.Number > 0 ? cell.Number : *next++);
    return LayOutDigits(digits, rows);
}

/*
 * Fills classic boards from generated or designed digits and chooses which numbers are frozen. New
 * boards are laid out as a cell list, given their ice there and then written to the shared board,
 * while the add-row path only reads the board and returns places. Ice is chosen by drawing from a
 * list of candidate places and testing each draw against the ice chosen so far. When the
 * candidates or the draws run out, the result is shorter than asked for.
 */
#include "game/board/board_logic_classic_mode.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/board/board_generator.h"
#include "game/board/level_design.h"
#include "game/board/random_choice.h"

namespace {

constexpr int MIN_NUMBERS_FOR_ICE = 5;

// A place beside two paired cells is listed twice, and so is twice as likely to be chosen.
PlaceList PlacesBesideReadyPairs(const std::vector<bool>& flags) {
    PlaceList places;
    for (int i = 0; i < std::ssize(flags); ++i) {
        if (!flags[i]) continue;
        const auto [x, y] = CellPos::FromIndex(i);
        for (const CellPos at :
             {CellPos{x - 1, y}, CellPos{x, y - 1}, CellPos{x, y + 1}, CellPos{x + 1, y}}) {
            // The column has to be checked by itself, because the index alone would wrap: x = -1
            // in row 1 gives index 8, the end of row 0. The index check drops places behind the
            // last digit of a short row.
            const bool dealt =
                at.x >= 0 && at.x < FIXED_BOARD_WIDTH && at.y >= 0 && at.Index() < std::ssize(flags);
            if (dealt && !flags[at.Index()]) places.push_back(at);
        }
    }
    return places;
}

}  // namespace

CellList BoardLogicClassicMode::FillNumberIntoEmptyBoard(const DigitList& digits, int iceCount,
                                                         bool iceNearMatched) {
    engine::LogInfo("Bram: Fill board");
    CellList cells = LayOutDigits(digits, _context.RowsInView());
    for (const CellPos at : GetRandomIceTileIndex(digits, iceCount, iceNearMatched)) {
        if (auto* cell = CellAt(cells, at)) {
            cell->tileType = TileType::Ice;
            engine::LogInfo(fmt::format("bram: ice number:{}", cell->value));
        }
    }
    return WriteCells(_board, std::move(cells));
}

CellList BoardLogicClassicMode::GetFilledFromLevelDesign(const DealSettings& settings) {
    const auto& numbers = settings.design->GetListLevelFixNumber();
    const int count = numbers.empty() ? INIT_LINE * FIXED_BOARD_WIDTH : static_cast<int>(numbers.size());
    // The generator works in whole rows, so the list can come out longer than the design. With 20
    // designed cells it deals 3 rows, 27 digits, and the resize below cuts them back to 20.
    DigitList digits = BoardGenerator(_context, settings)
                           .MatchControlList(RowsFor(count), FIXED_BOARD_WIDTH, BoardGenerator::NO_CAP);
    digits.resize(count);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // A designed digit replaces the generated one at the same position; entries of zero or
        // less keep the generated digit.
        if (numbers[i].Number > 0) digits[i] = numbers[i].Number;
    }
    return WriteCells(_board, LayOutDigits(digits, _context.RowsInView()));
}

CellList BoardLogicClassicMode::FillNumberFromLevelDesign(const DealSettings& settings) {
    engine::LogInfo("Bram: Fill board from level design");
    return GetFilledFromLevelDesign(settings);
}

// With `iceNearMatched`, places beside ready pairs get the first chance. What is left of them
// stays in the list when the other unpaired places are added, and the second pass fills up
// whatever is still missing.
PlaceList BoardLogicClassicMode::GetRandomIceTileIndex(const DigitList& digits, int iceCount,
                                                       bool iceNearMatched) {
    const std::vector<bool> flags = GetMatchedIndicesList(digits);
    PlaceList ice;
    PlaceList candidates;
    if (iceNearMatched) {
        candidates = PlacesBesideReadyPairs(flags);
        PlaceIce(candidates, iceCount, ice);
    }
    for (int i = 0; i < std::ssize(flags); ++i) {
        if (!flags[i]) candidates.push_back(CellPos::FromIndex(i));
    }
    PlaceIce(candidates, iceCount, ice);
    return ice;
}

// `iceCount` is the total size of `ice`, not a number for this call, which is why two calls in a
// row do not place double the amount. A rejected place stays among the candidates and may be drawn
// again, so MAX_DRAWS is what ends the loop when no candidate fits.
void BoardLogicClassicMode::PlaceIce(PlaceList& candidates, int iceCount, PlaceList& ice) {
    for (int draw = 0; draw < MAX_DRAWS && std::ssize(ice) < iceCount && !candidates.empty(); ++draw) {
        const auto chosen = candidates.begin() + RandomIndex(_context.Random(), candidates);
        if (CheckValidSurroundingBlocks(*chosen, ice)) {
            ice.push_back(*chosen);
            candidates.erase(chosen);
        } else {
            LogRejectedPlace(_context, *chosen);
        }
    }
}

PlaceList BoardLogicClassicMode::GetBlockTileIndexFromBooster(int remainingNumbers) {
    // Rolled before the early return, so the call is made for small add-rows too. Moving it below
    // would shift any draws that follow it.
    const bool bonus = RollAddRowBonus(_context, remainingNumbers);
    if (remainingNumbers < MIN_NUMBERS_FOR_ICE) return {};
    const int sizeClass = AddRowSizeClass(remainingNumbers);
    // Size class 2 gives 3, or 4 with the bonus. Size class 0 gives 1 whatever the roll was.
    const int wanted = 1 + sizeClass + (bonus && sizeClass > 0 ? 1 : 0);
    engine::LogInfo(fmt::format("[Ice] Num of tiles to fill: {}", remainingNumbers));
    engine::LogInfo(fmt::format("[Ice] amountOfIces: {}", wanted));

    PlaceList existing;
    _board.ForEach([&](const ZoBoardItemData& cell, int x, int y) {
        if (cell.value > 0 && cell.tileType == TileType::Ice) existing.push_back({x, y});
    });
    PlaceList ice;
    for (PlaceList candidates = CopiesThatMayFreeze(remainingNumbers);
         std::ssize(ice) < wanted && !candidates.empty();) {
        // Each draw takes the place out of the list, accepted or not, so the loop ends without a
        // limit on draws and tries every candidate if it has to.
        const CellPos at = TakeRandomElement(_context.Random(), candidates);
        if (CheckValidSurroundingBlocks(at, existing) && CheckValidSurroundingBlocks(at, ice))
            ice.push_back(at);
    }
    return ice;
}

// Ice left alone in its row might never thaw, so the first and the last copy may be ruled out.
PlaceList BoardLogicClassicMode::CopiesThatMayFreeze(int remainingNumbers) const {
    // Copies continue in reading order behind the last number. If that is at column 6 of row 2,
    // index 24, three copies get the indices 25 to 27, and the last one starts row 3 at column 0.
    const CellPos first = CellPos::Of(LastNumber(_board)).Next();
    PlaceList places;
    for (int i = 0; i < remainingNumbers; ++i) places.push_back(CellPos::FromIndex(first.Index() + i));
    // A last copy in column 0 has no other copy in its row, so it is dropped unless it is the only
    // one.
    if (places.size() > 1 && places.back().x == 0) places.pop_back();

    // Cleared numbers do not count as company. When the first copy opens a row the loop finds
    // nothing, so that copy is ruled out as well.
    bool hasNumberToTheLeft = false;
    for (int x = 0; x < first.x; ++x) {
        const ZoBoardItemData cell = _board.Get(x, first.y);
        hasNumberToTheLeft |= cell.value > 0 && cell.active;
    }
    if (!hasNumberToTheLeft) std::erase(places, first);
    return places;
}

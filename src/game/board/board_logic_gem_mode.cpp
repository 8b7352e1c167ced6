/*
 * Chooses which numbers carry a gem and which kind each gets, for new boards and for add-rows.
 * Places and kinds are drawn as two separate lists and joined by position, so the shorter one
 * decides how many gems appear. Spacing comes from the candidate list: once a gem is chosen, its
 * surroundings are struck out before the next draw. The kinds come from the gem supply taken from
 * the context at construction.
 */
#include "game/board/board_logic_gem_mode.h"

#include <fmt/format.h>

#include "core/collections/list_ext.h"
#include "core/collections/random_picks.h"
#include "engine/base/log.h"
#include "game/board/designed_layout.h"
#include "game/board/level_design.h"
#include "game/board/random_choice.h"

namespace {

constexpr int MAX_GEMS_ON_NEW_BOARD = 3;

// The gem's own place and the eight around it, one by one.
void RuleOutAround(PlaceList& candidates, CellPos gem) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            // Coordinates beyond the edge need no check: places are compared by x and y, not by
            // index, so they match no candidate.
            const CellPos around{gem.x + dx, gem.y + dy};
            ListExt::Remove(candidates, [around](CellPos at) { return at == around; });
        }
    }
}

}  // namespace

CellList BoardLogicGemMode::FillNumberIntoEmptyBoard(const DigitList& digits) {
    const PlaceList places = GetIdxList(digits);
    const std::vector<int> kinds = GetTypeList();
    CellList cells = LayOutDigits(digits, _context.RowsInView());
    // There can be more places than kinds, since places follow the kinds in the level and kinds
    // follow those still to collect. Three places and one kind left give one gem.
    for (std::size_t i = 0; i < std::min(places.size(), kinds.size()); ++i) {
        if (auto* cell = CellAt(cells, places[i])) {
            PutGem(*cell, kinds[i]);
            engine::LogInfo(fmt::format("@ilse: {}_{}", cell->y, cell->x));
        }
    }
    return WriteCells(_board, std::move(cells));
}

CellList BoardLogicGemMode::FillNumberIntoFromLeveDesign(const DealSettings& settings) {
    // Only the number is used, but with three or more kinds the call also shuffles. It therefore
    // has to stay ahead of the digit generation for a seed to give the same board.
    const auto kindCount = std::ssize(GetTypeList());
    CellList cells =
        LayOutDesign(*settings.design, GenerateForDesign(_context, settings), _context.RowsInView());
    const auto& specials = settings.design->GetListLevelFixGem();
    for (std::size_t i = 0; i < std::min(specials.size(), cells.size()); ++i) {
        // Maps -1 to kind 0, -2 to kind 1 and so on; zero and positive entries come out negative
        // and are skipped. A kind the list does not have falls back to 0: with two kinds, -3 gives
        // 2, which becomes 0.
        const int kind = -1 - specials[i].Number;
        if (kind >= 0) PutGem(cells[i], kind < kindCount ? kind : 0);
    }
    return WriteCells(_board, std::move(cells));
}

std::vector<int> BoardLogicGemMode::GetTypeList() {
    std::vector<int> kinds = _gems.kindsToCollect;
    // Exactly three kinds are shuffled too, which varies their order. Fewer keep the order of the
    // supply.
    if (std::ssize(kinds) >= MAX_GEMS_ON_NEW_BOARD) {
        Utils::Shuffle(kinds, _context.Random());
        kinds.resize(MAX_GEMS_ON_NEW_BOARD);
    }
    return kinds;
}

PlaceList BoardLogicGemMode::GetIdxList(const DigitList& digits) {
    PlaceList candidates;
    for (int i = 0; i < std::ssize(digits); ++i) candidates.push_back(CellPos::FromIndex(i));
    return GetRandomGemTileIndex(std::min(_gems.kindsInLevel, MAX_GEMS_ON_NEW_BOARD), std::move(candidates));
}

// Works on its own copy of the list, from which the surroundings of every gem on the board are
// removed before anything is drawn.
PlaceList BoardLogicGemMode::GetIdxListFromBooster(PlaceList copies) {
    _board.ForEach([&](const ZoBoardItemData& cell, int x, int y) {
        if (cell.tileType == TileType::Gem) RuleOutAround(copies, {x, y});
    });
    return GetRandomGemTileIndex(RollAddRowGemCount(), std::move(copies));
}

// Three or more kinds give 2, two give 1, and one or none stay as they are. That is never fewer
// than RollAddRowGemCount can ask for, so the two must be changed together.
std::vector<int> BoardLogicGemMode::GetTypeListWhenUseBooster() {
    std::vector<int> kinds = GetGemTypesCanSpawn();
    Utils::Shuffle(kinds, _context.Random());
    if (kinds.size() >= 3) {
        // A second shuffle does not make the order more random, but it uses up draws, so removing
        // it would change what a seed yields.
        Utils::Shuffle(kinds, _context.Random());
        kinds.resize(2);
    } else if (kinds.size() == 2) {
        kinds.resize(1);
    }
    return kinds;
}

void BoardLogicGemMode::PutGem(ZoBoardItemData& cell, int kind) const {
    cell.tileType = TileType::Gem;
    cell.tileTypeSuffix = _gems.SuffixOf(kind);
}

PlaceList BoardLogicGemMode::GetRandomGemTileIndex(int amount, PlaceList candidates) {
    PlaceList places;
    // Striking out the surroundings also removes the chosen place itself, so the list shrinks
    // every time and the loop ends even when `amount` cannot be reached.
    while (std::ssize(places) < amount && !candidates.empty()) {
        places.push_back(RandomElement(_context.Random(), candidates));
        RuleOutAround(candidates, places.back());
    }
    return places;
}

int BoardLogicGemMode::RollAddRowGemCount() {
    // Drawn before the number of kinds is looked at, so it uses the random source even where the
    // result does not depend on it.
    const int roll = IlseUtils::RandomInt(0, 100, _context.Random());
    switch (GetGemTypesCanSpawn().size()) {
        case 0: return 0;
        case 1: return roll < 25 ? 0 : 1;
        case 2: return 1;
        default: return roll < 50 ? 1 : 2;
    }
}

/*
 * Chooses what goes onto a board and in which cells, both for a new deal and for the add-row
 * booster. A deal collects settings, digits and perhaps a fixed design from the context, then
 * leaves the writing to the filler of the current mode. The booster asks the fillers only for the
 * places of special tiles and writes the copies itself, walking on from the last number.
 */
#include "game/board/board_fill.h"

#include "core/collections/random_picks.h"
#include "engine/base/random.h"
#include "game/board/board_generator.h"
#include "game/board/board_logic_block_mode.h"
#include "game/board/board_logic_classic_mode.h"
#include "game/board/board_logic_gem_mode.h"

namespace {

constexpr int MAX_ICE_ON_NEW_BOARD = 3;

// Where the special tiles among the copies go; an add-row has one kind at most.
struct SpecialCopies {
    // Set only for a block board that asked for wood. An empty list still counts as set, and then
    // wood already on the board is stepped over.
    std::optional<PlaceList> wood;
    PlaceList ice;
    PlaceList gems;
    std::vector<int> gemKinds;
};

// Removes the place as it answers, so that it serves one copy only.
bool Take(PlaceList& places, CellPos at) {
    return std::erase(places, at) > 0;
}

PlaceList PlacesAfter(CellPos last, int count) {
    PlaceList places;
    for (int i = 1; i <= count; ++i) places.push_back(CellPos::FromIndex(last.Index() + i));
    return places;
}

}  // namespace

// The order of calls matters: the digits are drawn before a design is chosen, because choosing may
// re-seed the generator. They are drawn even if a design then replaces them.
CellList BoardFill::DealNewBoard() {
    DealSettings deal = _context.BeginDeal(_mode);
    const DigitList digits = BoardGenerator(_context, deal)
                                 .MatchControlList(RowsFor(deal.numbers), FIXED_BOARD_WIDTH, deal.numbers);
    deal.design = _context.ChooseDesign(_mode);

    if (_mode == GameMode::Block) {
        BoardLogicBlockMode filler(_board, _context);
        return deal.design ? filler.FillNumberIntoFromLevelDesign(deal)
                           : filler.FillNumberIntoEmptyBoard(digits, deal.woodBlocks);
    }
    if (_mode == GameMode::Gem) {
        BoardLogicGemMode filler(_board, _context);
        return deal.design ? filler.FillNumberIntoFromLeveDesign(deal)
                           : filler.FillNumberIntoEmptyBoard(digits);
    }
    BoardLogicClassicMode filler(_board, _context);
    if (deal.design) {
        return _mode == GameMode::Classic ? filler.GetFilledFromLevelDesign(deal)
                                          : filler.FillNumberFromLevelDesign(deal);
    }
    // Stages 1, 2 and 3 get as many ice tiles, stage 8 still gets 3, and a stage below zero gets
    // none.
    const int iceCount = _subMode == SubGameMode::Ice ? std::clamp(deal.stage, 0, MAX_ICE_ON_NEW_BOARD) : 0;
    return filler.FillNumberIntoEmptyBoard(digits, iceCount, deal.iceNearPairs);
}

CellList BoardFill::AppendCopies(bool withWoodAndGems) {
    // A snapshot taken before anything is written, or the copies would be copied in turn.
    const CellList remaining = _board.ToList([](const ZoBoardItemData& cell) { return cell.IsInPlay(); });
    const int count = static_cast<int>(remaining.size());
    CellPos cursor = CellPos::Of(LastNumber(_board));

    SpecialCopies special;
    std::optional<BoardLogicGemMode> gemFiller;
    if (_mode == GameMode::Block && withWoodAndGems) {
        special.wood = BoardLogicBlockMode(_board, _context).GetBlockTileIndexFromBooster(count);
    } else if (_mode == GameMode::Gem && withWoodAndGems) {
        gemFiller.emplace(_board, _context);
        special.gems = gemFiller->GetIdxListFromBooster(PlacesAfter(cursor, count));
        special.gemKinds = gemFiller->GetTypeListWhenUseBooster();
    } else if (_subMode == SubGameMode::Ice) {
        special.ice = BoardLogicClassicMode(_board, _context).GetBlockTileIndexFromBooster(count);
    }

    CellList written;
    const auto write = [&](const ZoBoardItemData& cell) {
        _board.Set(cell.x, cell.y, cell);
        written.push_back(cell);
    };
    auto gemKind = special.gemKinds.begin();
    // The cursor moves every round, but the source only once its number is written. Numbers 3 and
    // 5 with wood due at the second place come out as 3, wood, 5, so wood pushes numbers back and
    // never replaces one.
    for (auto source = remaining.begin(); source != remaining.end();) {
        cursor = cursor.Next();
        ZoBoardItemData copy = NumberCell(cursor, source->value);
        copy.colorId = NO_COLOR;
        if (special.wood && Take(*special.wood, cursor)) {
            copy.value = 0;
            copy.tileType = TileType::Block;
            write(copy);
            continue;
        }
        if (special.wood && _board.Get(cursor.x, cursor.y).tileType == TileType::Block) continue;

        if (Take(special.ice, cursor)) {
            copy.tileType = TileType::Ice;
        } else if (gemFiller && gemKind != special.gemKinds.end() && Take(special.gems, cursor)) {
            // Kinds are handed out in order, one per place. When they run out, the remaining
            // places take plain numbers.
            gemFiller->PutGem(copy, *gemKind++);
        } else {
            copy.active = copy.value > 0;
            copy.colorId = CopyColor();
        }
        write(copy);
        ++source;
    }

    // Fills the rest of the last row with empty slots. They join the answer too, so it can hold
    // more cells than there were numbers to copy.
    if (!_context.IsTutorialPlaying() && cursor.y >= _board.Height() - 1) {
        for (int x = cursor.x + 1; x < FIXED_BOARD_WIDTH; ++x) {
            ZoBoardItemData slot = EmptySlot({x, cursor.y});
            slot.colorId = NO_COLOR;
            write(slot);
        }
    }
    return written;
}

// Classic mode draws nothing from the generator. Elsewhere each plain copy takes one draw in
// writing order, so a change to that order changes the colours a seed gives.
int BoardFill::CopyColor() {
    if (_mode == GameMode::Classic) return 0;
    return Utils::Random({}, _context.NumberOfColors(), _context.Random());
}

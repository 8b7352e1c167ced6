/*
 * Turns dealt digits into the cells of a block board, marks some of them as wood and writes the
 * result to the board it shares with its owner. Both fillers finish their changes on a cell list
 * before handing it to WriteCells. The add-row path writes nothing: it reads the wood already on
 * the board and gives back places. Draws come from the context's random source, so their order is
 * part of what a seed yields. The drawing loops stop after MAX_DRAWS, so fewer blocks than wanted
 * can come back.
 */
#include "game/board/board_logic_block_mode.h"

#include <numeric>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "game/board/designed_layout.h"
#include "game/board/level_design.h"
#include "game/board/random_choice.h"

namespace {

constexpr int MAX_ROWS_SCANNED = 99;

std::vector<int> RowRange(int first, int count) {
    std::vector<int> rows(count);
    std::iota(rows.begin(), rows.end(), first);
    return rows;
}

// The wood of a generated board covers a number and keeps it.
void CoverWithWood(CellList& cells, const PlaceList& blocks) {
    for (const CellPos at : blocks) {
        // Only the tile type changes, so the digit stays in the cell; a place for which CellAt
        // gives no cell is skipped.
        if (auto* cell = CellAt(cells, at)) cell->tileType = TileType::Block;
    }
}

}  // namespace

CellList BoardLogicBlockMode::FillNumberIntoEmptyBoard(const DigitList& digits, int blockCount) {
    CellList cells = LayOutDigits(digits, _context.RowsInView());
    CoverWithWood(cells, GetRandomBlockTileIndex(digits, blockCount));
    return WriteCells(_board, std::move(cells));
}

// The random places are drawn before it is known whether they are used. Moving that draw behind
// the check would change the sequence of draws, and with it the later results of a seed.
CellList BoardLogicBlockMode::FillNumberIntoFromLevelDesign(const DealSettings& settings) {
    const LevelDesign& design = *settings.design;
    const DigitList digits = GenerateForDesign(_context, settings);
    const PlaceList randomBlocks = GetRandomBlockTileIndex(digits, settings.woodBlocks);
    CellList cells = LayOutDesign(design, digits, _context.RowsInView());

    const auto& specials = design.GetListLevelFixGem();
    // Random wood was checked against the ready pairs of the generated digits. That check fits the
    // board only when the design has neither numbers nor special tiles, because then the generated
    // digits are laid out unchanged.
    if (specials.empty() && design.GetListLevelFixNumber().empty()) CoverWithWood(cells, randomBlocks);
    for (std::size_t i = 0; i < std::min(specials.size(), cells.size()); ++i) {
        // Zero leaves the cell as it is, and a positive entry replaces its digit. A negative one,
        // such as -1, becomes value 0 and then wood, so unlike random wood this block covers no
        // number.
        if (specials[i].Number != 0) cells[i].value = std::max(specials[i].Number, 0);
        if (specials[i].Number < 0) cells[i].tileType = TileType::Block;
    }
    return WriteCells(_board, std::move(cells));
}

PlaceList BoardLogicBlockMode::GetRandomBlockTileIndex(const DigitList& digits, int blockCount) {
    const std::vector<bool> flags = GetMatchedIndicesList(digits);
    const int dealt = static_cast<int>(digits.size());
    std::vector<int> rows = RowRange(0, RowsFor(dealt));
    PlaceList blocks;
    for (int draw = 0; draw < MAX_DRAWS && std::ssize(blocks) < blockCount && !rows.empty(); ++draw) {
        const int y = RandomElement(_context.Random(), rows);
        // The last row can be short. With 30 digits there are 4 rows, and row 3 has 30 - 27 = 3
        // columns, so x is drawn from 0 to 2 and the index into the flags stays below 30.
        const int columns = std::min(FIXED_BOARD_WIDTH, dealt - y * FIXED_BOARD_WIDTH);
        const CellPos at{_context.Random().Range(0, columns), y};
        // A rejected place leaves its row in the list, so the row can be drawn again with another
        // column, but the attempt still counts towards MAX_DRAWS.
        if (flags[at.Index()] || !CheckValidSurroundingBlocks(at, blocks)) {
            LogRejectedPlace(_context, at);
            continue;
        }
        blocks.push_back(at);
        std::erase(rows, y);
    }
    return blocks;
}

// The returned list holds wood that is already on the board as well as the new places, so its size
// is not the number of new blocks. A successful bonus roll lowers the wanted number by one here,
// whereas for ice it raises it.
std::optional<PlaceList> BoardLogicBlockMode::GetBlockTileIndexFromBooster(int remainingNumbers) {
    const int wanted =
        AddRowSizeClass(remainingNumbers) - (RollAddRowBonus(_context, remainingNumbers) ? 1 : 0);
    if (wanted <= 0) return std::nullopt;

    PlaceList blocks;
    // Takes the leftmost block of each row except the bottom one. These places keep new wood at a
    // distance, and the last of them tells where the search for room begins.
    for (int y = 0; y < std::min(_board.Height() - 1, MAX_ROWS_SCANNED); ++y) {
        if (const auto block = FirstBlockInRow(y)) blocks.push_back(*block);
        for (const auto& cell : *_board.GetLine(y)) {
            if (cell.tileType != TileType::Block) continue;
            _context.Log(fmt::format("@Jorn: row {} has block @ index {}", y + 1, cell.x + 1));
        }
    }
    const int startRow = FirstRowWithRoom(blocks.empty() ? 0 : blocks.back().y);
    // Only full rows count: 20 remaining numbers give 2 rows, and fewer than 9 give none, in which
    // case just the existing blocks are returned.
    const int rowCount = remainingNumbers / FIXED_BOARD_WIDTH;
    engine::LogInfo("[Block] =======================================");
    engine::LogInfo(fmt::format("[Block] Start: {}", startRow));
    engine::LogInfo(fmt::format("[Block] Num of row to fill: {}", rowCount));
    engine::LogInfo(fmt::format("[Block] End: {}", startRow + rowCount));

    std::vector<int> rows = RowRange(startRow, rowCount);
    for (int draw = 0, placed = 0; draw < MAX_DRAWS && placed < wanted && !rows.empty(); ++draw) {
        const int y = RandomElement(_context.Random(), rows);
        // A drawn row that already has wood gets no new block and does not count as placed. Its
        // block joins the list if the scan above passed it over, so that later places are checked
        // against it too.
        if (const auto existing = FirstBlockInRow(y)) {
            if (std::ranges::find(blocks, *existing) == blocks.end()) blocks.push_back(*existing);
            continue;
        }
        const CellPos at{_context.Random().Range(0, FIXED_BOARD_WIDTH), y};
        if (!CheckValidSurroundingBlocks(at, blocks)) continue;
        blocks.push_back(at);
        std::erase(rows, y);
        ++placed;
    }
    return blocks;
}

std::optional<CellPos> BoardLogicBlockMode::FirstBlockInRow(int y) const {
    for (int x = 0; x < _board.GetLength(y); ++x) {
        if (_board.Get(x, y).tileType == TileType::Block) return CellPos{x, y};
    }
    return std::nullopt;
}

// Gives the board's height, the row just below the last one, when no row from the starting one on
// has an empty slot.
int BoardLogicBlockMode::FirstRowWithRoom(int from) const {
    const auto isEmptySlot = [](const ZoBoardItemData& cell) { return cell.value == ZoBoardItemData::EMPTY; };
    int y = from;
    while (y < _board.Height() && std::ranges::none_of(*_board.GetLine(y), isEmptySlot)) ++y;
    return y;
}

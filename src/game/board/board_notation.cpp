/*
 * Converts boards to text and back, one token a cell. The round trip is not complete: the text
 * written for wood drops a covered number, and that for a gem drops its picture. Reading pads the
 * board first and then overwrites the cells that have a token.
 */
#include "game/board/board_notation.h"

#include <sstream>
#include <string_view>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Markers are peeled off until one digit is left. `g4:2` first gives the suffix 2 and shrinks to
// `g4`, then the gem mark goes and `4` becomes the value.
ZoBoardItemData ParseCell(const std::string& token, CellPos at) {
    if (token == ".") return EmptySlot(at);
    ZoBoardItemData cell = NumberCell(at, 0);
    if (token == "W") {
        cell.tileType = TileType::Block;
        return cell;
    }
    std::string_view rest = token;
    if (rest.size() == 4 && rest[0] == 'g' && rest[2] == ':' && IsDigit(rest[3])) {
        cell.tileTypeSuffix = rest[3] - '0';
        rest.remove_suffix(2);
    }
    if (rest.starts_with('-')) cell.active = false;
    if (rest.starts_with('i')) cell.tileType = TileType::Ice;
    if (rest.starts_with('g')) cell.tileType = TileType::Gem;
    if (!cell.active || cell.tileType != TileType::Undefined) rest.remove_prefix(1);
    // Anything but a single remaining digit is refused, such as `12`, a lone `-` or `g4:`.
    if (rest.size() != 1 || !IsDigit(rest[0]) || at.x >= FIXED_BOARD_WIDTH) {
        throw std::invalid_argument("\"" + token + "\" is not a cell of a board");
    }
    cell.value = rest[0] - '0';
    return cell;
}

}  // namespace

// The order of the tests matters: wood comes before the value because it may have none, and
// cleared comes before ice and gem, so a cleared ice cell is written as `-4`.
std::string FormatCell(const ZoBoardItemData& cell) {
    if (cell.tileType == TileType::Block) return "W";
    if (cell.value < 1) return ".";
    const std::string digit = std::to_string(cell.value);
    if (!cell.active) return "-" + digit;
    if (cell.tileType == TileType::Ice) return "i" + digit;
    return cell.tileType == TileType::Gem ? "g" + digit : digit;
}

std::vector<std::string> FormatBoard(const BoardGrid& board) {
    std::vector<std::string> rows;
    for (int y = 0; y < board.Height(); ++y) {
        std::string& row = rows.emplace_back();
        for (int x = 0; x < FIXED_BOARD_WIDTH; ++x) {
            if (x > 0) row += ' ';
            row += FormatCell(board.Get(x, y));
        }
    }
    while (!rows.empty() && rows.back().find_first_not_of(". ") == std::string::npos) rows.pop_back();
    return rows;
}

BoardGrid ParseBoard(const std::vector<std::string>& rows) {
    BoardGrid board;
    for (int y = 0; y < std::ssize(rows); ++y) {
        // Row y must be full of empty slots before its tokens are set; those that no token
        // overwrites complete a short row, and a blank line becomes an empty row.
        PadWithEmptySlots(board, y + 1);
        std::istringstream tokens(rows[y]);
        int x = 0;
        for (std::string token; tokens >> token; ++x) board.Set(x, y, ParseCell(token, {x, y}));
    }
    return board;
}

/*
 * Turns rows of text into two parallel lists, where the same position holds a cell's digit in one
 * and its special tile in the other. The JSON readers build on FromRows, so a bad row stops the
 * loading of the whole collection. Callers fetch the lists through the two getters, which tell
 * them apart by their contents.
 */
#include "game/board/level_design.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/board/board_grid.h"

namespace {

struct DesignToken {
    int digit = 0;
    int special = 0;
};

// "g7" gives digit 7 and special -1; "g?:1" gives digit 0 and special -1 - 1 = -2. "W" also gives
// -1, so only the mode tells a wood block from a gem of kind 0.
DesignToken ParseToken(const std::string& token) {
    if (token == "W") return {.special = -1};
    DesignToken result;
    std::string_view digit = token;
    if (digit.starts_with('g')) {
        digit.remove_prefix(1);
        result.special = -1;
        // A malformed kind is left in place, so "g7:12" fails the length check below and throws.
        if (digit.size() == 3 && digit[1] == ':' && digit[2] >= '0' && digit[2] <= '9') {
            result.special -= digit[2] - '0';
            digit.remove_suffix(2);
        }
    }
    if (digit == "?") return result;
    if (digit.size() != 1 || digit[0] < '1' || digit[0] > '9') {
        throw std::invalid_argument(fmt::format("\"{}\" is not a cell of a level design", token));
    }
    result.digit = digit[0] - '0';
    return result;
}

bool HasSpecialTile(const std::vector<LevelCell>& cells) {
    return std::ranges::any_of(cells, [](const LevelCell& cell) { return cell.Number < 0; });
}

}  // namespace

LevelDesign LevelDesign::FromRows(const std::vector<std::string>& rows) {
    LevelDesign design;
    for (int y = 0; y < std::ssize(rows); ++y) {
        std::istringstream tokens(rows[y]);
        int x = 0;
        for (std::string token; tokens >> token; ++x) {
            if (token == ".") continue;
            // The index must equal the number of cells read so far, which rules out gaps and short
            // rows before the last. The width needs its own test: a tenth cell in the first row
            // has index 9, which matches the nine cells read.
            if (x >= FIXED_BOARD_WIDTH || CellPos{x, y}.Index() != std::ssize(design.ListNumber1)) {
                throw std::invalid_argument(
                    fmt::format("design row \"{}\" is too long or follows a gap", rows[y]));
            }
            const DesignToken cell = ParseToken(token);
            design.ListNumber1.push_back({.PosX = x, .PosY = y, .Number = cell.digit});
            design.ListNumber2.push_back({.PosX = x, .PosY = y, .Number = cell.special});
        }
    }
    return design;
}

LevelDesignCollection LevelDesign::CreateLevelCollection(std::string_view name) {
    return {.ListLevelDesign = {}, .AssetPath = fmt::format("{}{}.asset", PATH_LEVEL_EDITOR_DESIGN, name)};
}

const std::vector<LevelCell>& LevelDesign::GetListLevelFixNumber() const {
    // Both getters test the same list, so they never return the same one; without special tiles
    // ListNumber1 holds the digits.
    return HasSpecialTile(ListNumber1) ? ListNumber2 : ListNumber1;
}

const std::vector<LevelCell>& LevelDesign::GetListLevelFixGem() const {
    return HasSpecialTile(ListNumber1) ? ListNumber1 : ListNumber2;
}

void LevelDesign::ClearAll() {
    ListNumber1.clear();
    ListNumber2.clear();
}

const LevelDesign* LevelDesignCollection::GetLevelDesign(int levelIdx) const {
    const int count = static_cast<int>(ListLevelDesign.size());
    // The second remainder handles negative indices: -1 of 3 designs gives -1, then 2, the last
    // one.
    return count == 0 ? nullptr : &ListLevelDesign[(levelIdx % count + count) % count];
}

void from_json(const nlohmann::json& json, LevelDesign& design) {
    // This replaces the whole design, so the name and the rule must be set afterwards.
    design = LevelDesign::FromRows(json.at("Rows").get<std::vector<std::string>>());
    design.LevelName = json.value("LevelName", "");
    design.RuleWin = json.value("RuleWin", "");
}

void from_json(const nlohmann::json& json, LevelDesignCollection& collection) {
    json.at("ListLevelDesign").get_to(collection.ListLevelDesign);
}

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// One cell of a designed level. A board is built from `Number` and the cell's place in its list alone.
struct LevelCell {
    int PosX = 0;
    int PosY = 0;
    int CellType = 0;
    int Number = 0;
    int GemId = 0;
};

struct LevelDesignCollection;

/// A hand-made board: some fixed digits, the places of its special tiles, and how it is won.
///
/// In a file a design is written as rows of text:
///
///     {"LevelName": "Stepping stones", "RuleWin": "3|2",
///      "Rows": ["4 ? g7 ? 2 ? ? g?:1 9",
///               "? ? 5"]}
///
///     4      this digit                 ?      a generated digit
///     W      a wood block (block levels)
///     g7     a gem of kind 0 on a 7     g?:1   a gem of kind 1 on a generated digit (gem levels)
///     .      nothing; only after the last cell
///
/// Every row but the last has nine cells.
struct LevelDesign {
    static constexpr std::string_view PATH_LEVEL_EDITOR_DESIGN = "Assets/_LevelDesign/LevelCustom/";

    std::string LevelName;
    std::vector<LevelCell> ListNumber1;
    std::vector<LevelCell> ListNumber2;
    std::string RuleWin;  // a target score, or gem amounts per kind separated by "|"

    /// Throws std::invalid_argument for rows that are not in the notation above.
    static LevelDesign FromRows(const std::vector<std::string>& rows);
    static LevelDesignCollection CreateLevelCollection(std::string_view name);

    /// The list without a negative number: above 0 fixes a digit, 0 leaves it to the generator.
    const std::vector<LevelCell>& GetListLevelFixNumber() const;
    /// The other list: a negative number marks a wood block, or a gem of kind -Number - 1.
    const std::vector<LevelCell>& GetListLevelFixGem() const;
    void ClearAll();
};

/// The designs of one mode, in playing order. In a file: {"ListLevelDesign": [design, ...]}.
struct LevelDesignCollection {
    std::vector<LevelDesign> ListLevelDesign;
    std::string AssetPath;  // where the design tool keeps it; empty for a loaded collection

    /// Wraps around at the end; null only when the collection is empty.
    const LevelDesign* GetLevelDesign(int levelIdx) const;
    void Clear() { ListLevelDesign.clear(); }
};

/// Both throw an exception derived from std::exception for a malformed document.
void from_json(const nlohmann::json& json, LevelDesign& design);
void from_json(const nlohmann::json& json, LevelDesignCollection& collection);

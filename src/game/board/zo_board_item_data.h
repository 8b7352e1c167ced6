#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

enum class TileType {
    Undefined = 0,  // a plain number
    Block = 1,      // wood: cannot be chosen, blocks every path, keeps no row alive
    Gem = 2,        // a number that carries a gem
    Ice = 3,        // a frozen number: cannot be chosen and blocks every path until it thaws
};

enum class NumberCombineResult { WRONG_COMBINE = 0, SAME_VALUE = 1, ADDITIONAL = 2 };

/// The value half of the pair rule. Two fives count as adding up to ten.
constexpr NumberCombineResult CombineValues(int a, int b) {
    if (a < 1 || b < 1) return NumberCombineResult::WRONG_COMBINE;
    if (a == 10 - b) return NumberCombineResult::ADDITIONAL;
    return a == b ? NumberCombineResult::SAME_VALUE : NumberCombineResult::WRONG_COMBINE;
}

constexpr bool ValidMatch(int a, int b) {
    return CombineValues(a, b) != NumberCombineResult::WRONG_COMBINE;
}

/// One cell of the board. The default cell, which every read outside the grid gives, blocks nothing and
/// never pairs.
struct ZoBoardItemData {
    static constexpr int EMPTY = -1;

    int x = 0;
    int y = 0;
    int value = 0;        // 1 to 9, EMPTY for an empty slot, 0 for wood that covers no number
    bool active = false;  // a cleared number keeps its value
    int colorId = 0;
    TileType tileType = TileType::Undefined;
    int tileTypeSuffix = 0;  // a gem's picture in the level's gem set

    static ZoBoardItemData CreateDefault(int number) {
        return {.x = -1, .y = -1, .value = number, .active = number > 0, .tileTypeSuffix = -1};
    }

    bool IsBlockTouch() const { return tileType == TileType::Block || tileType == TileType::Ice; }
    /// A pair may see through it. Wood and ice block the way whether active or not.
    bool IsClear() const { return !active && !IsBlockTouch(); }
    /// It keeps its row, and the stage, from being cleared.
    bool IsInPlay() const { return active && tileType != TileType::Block; }
    bool IsChoosable() const { return active && !IsBlockTouch(); }

    bool CompareValue(const ZoBoardItemData& other) const {
        return x == other.x && y == other.y && value == other.value;
    }
    NumberCombineResult IsMatch(const ZoBoardItemData& other) const {
        return CombineValues(value, other.value);
    }
    /// The colour is not part of a cell's identity.
    bool operator==(const ZoBoardItemData& other) const {
        return CompareValue(other) && active == other.active && tileType == other.tileType &&
               tileTypeSuffix == other.tileTypeSuffix;
    }

    nlohmann::ordered_json ToJObject() const;
    static nlohmann::ordered_json ToJArray(const std::vector<ZoBoardItemData>& cells);
    /// Empty when a member is missing or of the wrong kind.
    static std::optional<ZoBoardItemData> Parse(const nlohmann::json& object);
    /// Empty when it is not an array or any element fails.
    static std::optional<std::vector<ZoBoardItemData>> ParseArray(const nlohmann::json& array);
};

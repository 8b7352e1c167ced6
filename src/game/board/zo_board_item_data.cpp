/*
 * Converts cells to JSON and back, with the tile type written as a name. Reading is strict about
 * presence and type: one unusable member rejects its cell, and one rejected cell rejects the whole
 * list. Ranges of values and positions are not checked here, apart from integers having to fit an
 * int.
 */
#include "game/board/zo_board_item_data.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/board/json_integer.h"

namespace {

// A name's position is the numeric value of its TileType, for writing and reading alike, so the
// order must follow the enum. Renaming an entry makes cells saved under the old name unreadable.
constexpr std::array<std::string_view, 4> TILE_TYPE_NAMES = {"Undefined", "Block", "Gem", "Ice"};

std::optional<TileType> TileTypeMember(const nlohmann::json& object) {
    const auto member = object.find("tileType");
    if (member == object.end() || !member->is_string()) return std::nullopt;
    const auto* name = std::ranges::find(TILE_TYPE_NAMES, member->get_ref<const std::string&>());
    if (name == TILE_TYPE_NAMES.end()) return std::nullopt;
    return static_cast<TileType>(name - TILE_TYPE_NAMES.begin());
}

}  // namespace

nlohmann::ordered_json ZoBoardItemData::ToJObject() const {
    // With room for all members at once: a long board has over a thousand cells to save.
    constexpr std::size_t MEMBERS = 7;
    // The ordered object keeps its members in a vector, so it can reserve room and writes them in
    // the order assigned below.
    nlohmann::ordered_json::object_t object;
    object.reserve(MEMBERS);
    object["x"] = x;
    object["y"] = y;
    object["value"] = value;
    object["active"] = active;
    object["colorId"] = colorId;
    object["tileType"] = TILE_TYPE_NAMES[static_cast<std::size_t>(tileType)];
    object["tileTypeSuffix"] = tileTypeSuffix;
    return object;
}

nlohmann::ordered_json ZoBoardItemData::ToJArray(const std::vector<ZoBoardItemData>& cells) {
    auto array = nlohmann::ordered_json::array();
    for (const auto& cell : cells) array.push_back(cell.ToJObject());
    return array;
}

std::optional<ZoBoardItemData> ZoBoardItemData::Parse(const nlohmann::json& object) {
    const auto x = IntegerMember(object, "x");
    const auto y = IntegerMember(object, "y");
    const auto value = IntegerMember(object, "value");
    const auto colorId = IntegerMember(object, "colorId");
    const auto suffix = IntegerMember(object, "tileTypeSuffix");
    const auto tileType = TileTypeMember(object);
    const auto active = object.find("active");
    if (!x || !y || !value || !colorId || !suffix || !tileType) return std::nullopt;
    // Must come before the read of `active` below, which would otherwise dereference the end
    // iterator or throw on another type.
    if (active == object.end() || !active->is_boolean()) return std::nullopt;
    // The values are matched by position, so this list must follow the order of the struct's
    // members.
    return ZoBoardItemData{*x, *y, *value, active->get<bool>(), *colorId, *tileType, *suffix};
}

std::optional<std::vector<ZoBoardItemData>> ZoBoardItemData::ParseArray(const nlohmann::json& array) {
    if (!array.is_array()) return std::nullopt;
    std::vector<ZoBoardItemData> cells;
    for (const auto& element : array) {
        const auto cell = Parse(element);
        // No partial list is returned; an empty array, however, gives an empty list and not a
        // failure.
        if (!cell) return std::nullopt;
        cells.push_back(*cell);
    }
    return cells;
}

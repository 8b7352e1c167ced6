#include "game/board/board_document.h"

#include <nlohmann/json.hpp>

#include "game/board/json_integer.h"

namespace {

// A cell that no game could have produced would break the rules' invariants or have no picture.
bool IsPossible(const ZoBoardItemData& cell) {
    const int lowestValue = cell.IsInPlay() ? 1 : ZoBoardItemData::EMPTY;
    return cell.x < FIXED_BOARD_WIDTH && cell.value >= lowestValue && cell.value <= 9;
}

}  // namespace

std::optional<BoardDocument> BoardDocument::Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return std::nullopt;

    BoardDocument document;
    if (json.contains("NumAdd")) {
        document.numAdds = IntegerMember(json, "NumAdd");
        if (!document.numAdds) return std::nullopt;
    }
    const auto array = json.find("board");
    if (array == json.end() || !array->is_array()) return document;

    const auto cells = ZoBoardItemData::ParseArray(*array);
    if (!cells) return std::nullopt;
    for (const auto& cell : *cells) {
        if (!IsPossible(cell) || !document.board.CanSet(cell.x, cell.y)) return std::nullopt;
        document.board.Set(cell.x, cell.y, cell);
    }
    return document;
}

std::string BoardDocument::ToText() const {
    // Both keys are there from the start: adding one would copy the members before it.
    nlohmann::ordered_json json{{"board", nullptr}, {"NumAdd", numAdds.value_or(0)}};
    if (!numAdds) json.erase("NumAdd");
    json["board"] = ZoBoardItemData::ToJArray(board.ToList());
    return json.dump();
}

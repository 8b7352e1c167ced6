#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/board/board_grid.h"

/// A saved board: {"board": [every cell in reading order], "NumAdd": add-rows left}.
struct BoardDocument {
    BoardGrid board;  // empty when the document holds no cells
    std::optional<int> numAdds;

    /// Empty when any part of the text is broken; nothing is repaired cell by cell.
    static std::optional<BoardDocument> Parse(std::string_view text);
    std::string ToText() const;
};

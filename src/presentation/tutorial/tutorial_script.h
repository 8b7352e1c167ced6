#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/board_grid.h"

/// The texts of one step, as terms. A step without any has the default one, and keeps those before it.
struct TutorialMessage {
    int pairIndex = -1;
    int actionIndex = -1;
    std::string header;
    std::string msg;
};

/// The two cells to clear, as x1, y1, x2, y2. A negative x1 makes it a step in which a booster is used.
using TutorialStep = std::array<int, 4>;

struct TutorialPhase {
    /// In reading order; a negative number starts cleared.
    std::vector<int> board;
    std::vector<CellPos> deActive;
    std::vector<TutorialStep> pairs;
    /// One for each booster step, in order.
    std::vector<std::string> actions;
    std::vector<TutorialMessage> messages;
};

struct TutorialScript {
    int numberOfPhase = 0;
    float hintInterval = 0;
    /// Those that the text has, in order.
    std::vector<TutorialPhase> phases;

    /// Throws std::invalid_argument for a text that is no script.
    static TutorialScript Parse(std::string_view text);
};

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

/// The game in play. Boards are a text per row: "4" in play, "-4" cleared, "." empty, "W" wood, "i4" ice,
/// "g4" gem.
struct GameLook {
    std::string mode;
    std::string play;
    int stage = 0;
    int score = 0;
    int adds = 0;
    int hints = 0;
    /// A tap on a tile would be taken now, and no board animation is running.
    bool ready = false;
    /// As the rules have it, and as the tiles on the scene show it.
    std::vector<std::string> board;
    std::vector<std::string> shown;
};

/// Nothing off a game screen.
std::optional<GameLook> LookAtGame();

/// Scrolls the board so that the cell is in view from the next frame on. False when it is in view already,
/// or does not exist.
bool RevealCell(int x, int y);
/// The tile of that cell, or null.
engine::Node* FindTile(int x, int y);

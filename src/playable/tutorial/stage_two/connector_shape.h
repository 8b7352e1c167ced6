#pragma once

#include <vector>

#include "engine/base/math.h"

namespace PlayableAds::Tutorial {

/// A copy of a block's connector template, placed within that block.
struct ConnectorPiece {
    /// A factor on the template's length.
    float length = 1;
    float angle = 0;
    engine::Vec2 position{0};
};

/// Rows from the top, cells from the left; y counts from the bottom.
inline bool ReadsBefore(engine::IntVec2 a, engine::IntVec2 b) {
    return a.y == b.y ? a.x < b.x : a.y > b.y;
}

/// The line from a cell to a later one: one piece, or two when it runs off its row and into the next.
std::vector<ConnectorPiece> ConnectorShape(engine::IntVec2 from, engine::IntVec2 to);

}  // namespace PlayableAds::Tutorial

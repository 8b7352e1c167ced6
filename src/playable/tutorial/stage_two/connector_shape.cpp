#include "playable/tutorial/stage_two/connector_shape.h"

namespace PlayableAds::Tutorial {
namespace {

// In a block's own units, which are those of the game's tiles.
constexpr float PITCH = 1.3f;
constexpr float GAP = 0.1f;
constexpr float DIAGONAL = 1.5f;
// The pieces of a wrap run well past the board's edges, which clip them.
constexpr float WRAP_LENGTH = 18;

float Straight(int cells) {
    return cells + GAP * (cells - 1);
}

}  // namespace

std::vector<ConnectorPiece> ConnectorShape(engine::IntVec2 from, engine::IntVec2 to) {
    const int dx = to.x - from.x;
    const int dy = from.y - to.y;
    if (dy == 0) return {{Straight(dx), 0}};
    if (dx == 0) return {{Straight(dy), -90}};
    if (std::abs(dx) == dy) return {{DIAGONAL * dy, dx < 0 ? -135.f : -45.f}};

    const float start = -PITCH * (from.x + 1) - (GAP * to.x + PITCH * (to.x + 1));
    return {{WRAP_LENGTH - 2 * from.x, 0}, {GAP * 2 * to.x + 2 * (to.x + 1), 0, {start, -PITCH}}};
}

}  // namespace PlayableAds::Tutorial

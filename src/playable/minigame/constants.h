/*
 * Sets the mini game's board to nine by nine cells, 1.3 apart.
 */
#pragma once

namespace Playable::Constants {

constexpr int MAX_ROW = 9;
constexpr int MAX_COL = 9;
constexpr float DISTANCE_BLOCK = 1.3f;

}  // namespace Playable::Constants

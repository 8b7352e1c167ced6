#pragma once

namespace PlayableAds::Tutorial::Constants {

// Stage one
constexpr int MAX_ROW_1 = 5;
constexpr int MAX_COL_1 = 5;
constexpr float DISTANCE_BLOCK_1 = 2.5f;

// Stage two
constexpr int MAX_ROW = 12;
constexpr int MAX_COL = 8;
constexpr float DISTANCE_BLOCK = 1.55f;

}  // namespace PlayableAds::Tutorial::Constants

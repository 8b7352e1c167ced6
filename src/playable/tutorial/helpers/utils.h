#pragma once

#include <algorithm>

#include "core/utils/grid.h"
#include "core/utils/utils.h"

/// The game's small helpers that the tutorial scene may use.
namespace PlayableAds::Tutorial::Utils {

using ::Utils::CompareFloatingPoint, ::Utils::GetRect, ::Utils::IsZero;
using ::Utils::DelayCall, ::Utils::IntervalUpdate, ::Utils::UpdateValue;
using ::Utils::FitBackgroundToCamera, ::Utils::FitSpriteToRect;
using ::Utils::FullAlpha, ::Utils::ZeroAlpha;
using ::Utils::Grid, ::Utils::RotateEgde;
using ::Utils::Random, ::Utils::Shuffle;
using ::Utils::RotateZTo, ::Utils::Spin;

/// Unlike the game's, it leaves a grid that is not square alone without a word.
template <class T>
Grid<T>& RotateMatrix(Grid<T>& grid) {
    const bool isSquare =
        std::ranges::all_of(grid, [&](const auto& row) { return row.size() == grid.size(); });
    return isSquare && !grid.empty() ? ::Utils::RotateMatrix(grid) : grid;
}

/// Unlike the game's, it prints nothing.
template <class T>
void PrintValues(const Grid<T>& /*grid*/) {}

}  // namespace PlayableAds::Tutorial::Utils

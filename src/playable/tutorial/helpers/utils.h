#pragma once

#include "core/utils/grid.h"
#include "core/utils/utils.h"

/// The game's small helpers that the tutorial scene may use.
namespace PlayableAds::Tutorial::Utils {

using ::Utils::CompareFloatingPoint, ::Utils::GetRect, ::Utils::IsZero;
using ::Utils::DelayCall, ::Utils::IntervalUpdate, ::Utils::UpdateValue;
using ::Utils::FitBackgroundToCamera, ::Utils::FitSpriteToRect;
using ::Utils::FullAlpha, ::Utils::ZeroAlpha;
using ::Utils::Grid, ::Utils::RotateEgde, ::Utils::RotateMatrix;
using ::Utils::Random, ::Utils::Shuffle;
using ::Utils::RotateZTo, ::Utils::Spin;

/// Unlike the game's, it prints nothing.
template <class T>
void PrintValues(const Grid<T>& /*grid*/) {}

}  // namespace PlayableAds::Tutorial::Utils

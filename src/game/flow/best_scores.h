#pragma once

#include <optional>

#include "data/types/score_popup.h"

/// The classic best scores of the day, the week, the month, the year and all time.
namespace BestScores {

/// Raises every best that the running score has passed; answers the longest such period.
std::optional<ScoreType> Record(int score);

/// The toast of the longest period beaten and not yet announced. Taking it moves the goal on, and the
/// shorter periods count as announced with it.
std::optional<ScorePopup> TakePendingToast();

}  // namespace BestScores

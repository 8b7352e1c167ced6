#pragma once

#include <vector>

#include "data/types/game_mode.h"
#include "engine/base/date_time.h"

/// The rules of the five classic best scores, a list indexed by ScoreType.
namespace Kavrin::BestScores {

/// The shortest period that has a best, stretched to the longest with the same best; None without any.
ScoreType FirstGoal(const std::vector<int>& bests);

/// The period of the first best above that of `beaten`, stretched likewise; AllTime without any.
ScoreType GoalAfter(const std::vector<int>& bests, ScoreType beaten);

void ResetPassedPeriods(std::vector<int>& bests, engine::DateTime last, engine::DateTime now);

}  // namespace Kavrin::BestScores

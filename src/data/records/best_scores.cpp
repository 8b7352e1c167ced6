#include "data/records/best_scores.h"

#include <algorithm>
#include <array>

#include "data/item_at.h"

namespace Kavrin::BestScores {
namespace {

ScoreType LongestPeriodWith(const std::vector<int>& bests, int score) {
    return static_cast<ScoreType>(bests.rend() - std::find(bests.rbegin(), bests.rend(), score) - 1);
}

}  // namespace

ScoreType FirstGoal(const std::vector<int>& bests) {
    const auto first = std::ranges::find_if(bests, [](int best) { return best != 0; });
    return first == bests.end() ? ScoreType::None : LongestPeriodWith(bests, *first);
}

ScoreType GoalAfter(const std::vector<int>& bests, ScoreType beaten) {
    const int reached = ItemOr(bests, static_cast<int>(beaten));
    const auto next =
        std::ranges::find_if(bests, [reached](int best) { return best != 0 && best > reached; });
    return next == bests.end() ? ScoreType::AllTime : LongestPeriodWith(bests, *next);
}

void ResetPassedPeriods(std::vector<int>& bests, engine::DateTime last, engine::DateTime now) {
    constexpr int MONDAY = 1;
    constexpr int DAYS_IN_WEEK = 7;
    const bool newYear = now.Year() != last.Year();
    const bool newMonth = newYear || now.Month() != last.Month();
    const bool newDay = newMonth || now.Day() != last.Day();
    // Only day numbers are compared, so a Monday that passed unplayed does not end the week by itself.
    const bool newWeek =
        newMonth || (now.DayOfWeek() == MONDAY ? newDay : last.Day() < now.Day() - DAYS_IN_WEEK);

    const std::array passed = {newDay, newWeek, newMonth, newYear};
    for (std::size_t period = 0; period < std::min(passed.size(), bests.size()); ++period) {
        if (passed[period]) bests[period] = 0;
    }
}

}  // namespace Kavrin::BestScores

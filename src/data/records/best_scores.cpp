#include "data/records/best_scores.h"

#include <algorithm>
#include <array>
#include <span>

#include "data/item_at.h"

namespace Kavrin::BestScores {
namespace {

constexpr std::size_t PERIODS = static_cast<std::size_t>(ScoreType::AllTime) + 1;

// A stored list may hold more than the periods; what lies beyond them is kept but names no period.
std::span<const int> Periods(const std::vector<int>& bests) {
    return {bests.data(), std::min(bests.size(), PERIODS)};
}

ScoreType LongestPeriodWith(std::span<const int> bests, int score) {
    return static_cast<ScoreType>(bests.rend() - std::find(bests.rbegin(), bests.rend(), score) - 1);
}

}  // namespace

ScoreType FirstGoal(const std::vector<int>& bests) {
    const std::span<const int> periods = Periods(bests);
    const auto first = std::ranges::find_if(periods, [](int best) { return best != 0; });
    return first == periods.end() ? ScoreType::None : LongestPeriodWith(periods, *first);
}

ScoreType GoalAfter(const std::vector<int>& bests, ScoreType beaten) {
    const std::span<const int> periods = Periods(bests);
    const int reached = ItemOr(bests, static_cast<int>(beaten));
    const auto next =
        std::ranges::find_if(periods, [reached](int best) { return best != 0 && best > reached; });
    return next == periods.end() ? ScoreType::AllTime : LongestPeriodWith(periods, *next);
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

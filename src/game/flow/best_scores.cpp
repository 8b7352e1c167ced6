/*
 * Raises the stored best scores and hands out the toasts that announce them. Record queues an
 * entry for each period it raises and sets the flag that TakePendingToast checks first. An
 * all-time best is also passed on to the achievements, the leaderboard and the analytics.
 */
#include "game/flow/best_scores.h"

#include <algorithm>

#include "game/flow/flow_shorthands.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"
#include "services/analytics/tracking_utils.h"
#include "services/games/achievements.h"
#include "services/games/leaderboards.h"

namespace {

constexpr std::pair<int, std::string_view> SCORE_ACHIEVEMENTS[] = {{5000, Achievements::SCORE_5000},
                                                                   {9000, Achievements::SCORE_9000}};

void ReportAllTimeBest(int score) {
    flow::Profile().GameplaySaved.ClassicBestScore = score;
    // The thresholds are tested separately, so a score of 9500 unlocks both and 6000 only the
    // first.
    for (const auto& [needed, achievement] : SCORE_ACHIEVEMENTS) {
        if (score >= needed) Achievements::Unlock(achievement);
    }
    Leaderboards::ReportBestScore(score);
    FirebaseAnalyticsController::LogEventParams(TrackingDefines::HIGHEST_SCORE, {{"value", score}});
    TrackingUtils::TrackUserProfileUpdate();
}

}  // namespace

std::optional<ScoreType> BestScores::Record(int score) {
    auto& profile = flow::Profile();
    std::optional<ScoreType> beaten;
    for (int period = 0; period <= static_cast<int>(ScoreType::AllTime); ++period) {
        // An equal score beats nothing. With the first three bests at 3000, 5000 and 6000, a score
        // of 5200 raises the first two and leaves the third.
        if (score <= profile.Score[period]) continue;
        beaten = static_cast<ScoreType>(period);
        profile.Score[period] = score;
        profile.IsBestScoreUpdated = true;
        profile.AddScoreType(*beaten, false);
    }
    if (beaten == ScoreType::AllTime) ReportAllTimeBest(score);
    return beaten;
}

std::optional<ScorePopup> BestScores::TakePendingToast() {
    auto& profile = flow::Profile();
    if (!profile.IsBestScoreUpdated) return std::nullopt;
    auto& toasts = profile.ListScoreOrder;
    // The search runs from the newest entry back, and everything older than the find is marked
    // with it below.
    const auto pending =
        std::find_if(toasts.rbegin(), toasts.rend(), [](auto toast) { return !toast.IsShown; });
    if (pending == toasts.rend()) return std::nullopt;

    // Copied before the marking, so the caller's toast still has IsShown false.
    const ScorePopup toast = *pending;
    profile.SetCurrentGoalScore(profile.GetNextGoalType(toast.Type), true);
    std::for_each(pending, toasts.rend(), [](ScorePopup& announced) { announced.IsShown = true; });
    return toast;
}

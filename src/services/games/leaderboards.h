#pragma once

#include <cstdint>
#include <string_view>

/// Reports to the two leaderboards. Each sends "leaderboard_sync_start" at once and the events of the outcome
/// when the games service answers.
namespace Leaderboards {

inline constexpr std::string_view HIGHEST_SCORE = "classic_highest_score";
inline constexpr std::string_view HIGHEST_STAGE = "classic_highest_stage";

/// A new best score, made in play.
void ReportBestScore(std::int64_t score);
/// A new highest classic stage.
void ReportHighestStage(int stage);
/// The profile's all-time best, after a sign-in; a success sets Defines' UpdatedHighestScoreAtStart.
void SyncBestScore();

}  // namespace Leaderboards

#pragma once

struct DailyChallengeData;

/// The streaks, records, achievements and analytics that follow from clearing a stage or ending a level.
namespace StageReports {

/// In any mode, before the stage advances.
void StageCleared(int stage);
void ClassicStageEnded(int stage);
void DailyStageEnded(int stage);
// These two start the next game's counters afresh.
void ClassicStageStarted(int stage);
/// With the day's counters as they were noted at the end of its game.
void DailyEnded(DailyChallengeData& day, int target, bool won);
void JourneyGemLevelWon();

}  // namespace StageReports

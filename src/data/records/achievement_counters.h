#pragma once

/// Tells the games service and the logs that one of the profile's cumulative counters has grown by `added`.
namespace Kavrin::AchievementCounters {

void ReportGems(int added, int total);
void ReportJourneyScore(int added, int total);
void ReportBlocks(int added, int total);
/// One more day with a daily challenge won.
void ReportDailyDay(int total);

}  // namespace Kavrin::AchievementCounters

/*
 * Holds the counters of the game in play and the milestone tables, and lists them for storage.
 * ResetData restarts the counters and leaves the tables and the list of reported stages alone.
 */
#include "data/types/gameplay_tracking_data.h"

#include <algorithm>

#include "data/records/user_profile_data.h"
#include "data/store/record_fields.h"

void GameplayTrackingData::Milestone::ListFields(RecordFields& field) {
    // The stored keys differ from the field names: Item1 is the level and Item2 the journey.
    field("Item1", level);
    field("Item2", journey);
}

std::vector<GameplayTrackingData::Milestone> GameplayTrackingData::DefaultJourneyMilestones() {
    std::vector<Milestone> milestones;
    // Each pair is a level and its journey; the three loops give 24 pairs in all.
    for (const int level : {1, 2, 3, 4, 5, 6, 8, 10, 12}) milestones.push_back({level, 1});
    for (const int level : {1, 4, 8, 12, 16, 20, 24}) milestones.push_back({level, 2});
    for (const int level : {1, 5, 10, 15, 20, 25, 30, 36}) milestones.push_back({level, 3});
    return milestones;
}

bool GameplayTrackingData::IsJourneyMilestone(int level, int journey) const {
    // Both numbers must match: in the default table, level 6 is a milestone in journey 1 but not
    // in 2 or 3.
    return std::ranges::find(JourneyLevelToTrack, Milestone{level, journey}) != JourneyLevelToTrack.end();
}

void GameplayTrackingData::ResetData() {
    PairMatched = 0;
    HintUsed = 0;
    TimeTaken = 0;
    // Copied from the saved game, so that must already hold the new game's add-rows when this
    // runs.
    AddRowLeft = Kavrin::UserProfileData::Ins().GameplaySaved.NumAdds;
}

void GameplayTrackingData::ListFields(RecordFields& field) {
    field.Counter("PairMatched", PairMatched);
    field.Counter("HintUsed", HintUsed);
    field("AddRowLeft", AddRowLeft);
    field("TimeTaken", TimeTaken);
    field.Array("StageToTrack", StageToTrack);
    field("TrackedStages", TrackedStages);
    field.Array("JourneyLevelToTrack", JourneyLevelToTrack);
}

void FBTrackingFlags::ListFields(RecordFields& field) {
    field("FB_AddRowTriggered", FB_AddRowTriggered);
    field("FB_UseHintTriggered", FB_UseHintTriggered);
    field("FB_AchievedLevelTriggered", FB_AchievedLevelTriggered);
    field("FB_InitiateCheckoutTriggered", FB_InitiateCheckoutTriggered);
    field("FB_UnlockedAchievementTriggered", FB_UnlockedAchievementTriggered);
}

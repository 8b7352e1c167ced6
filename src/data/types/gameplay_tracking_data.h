#pragma once

#include <vector>

class RecordFields;

/// The counters of the game or stage being played, which feed the result events, and the tables of
/// milestones.
struct GameplayTrackingData {
    /// Both numbers count from 1.
    struct Milestone {
        int level = 0;
        int journey = 0;

        bool operator==(const Milestone&) const = default;
        void ListFields(RecordFields& field);
    };

    int PairMatched = 0;
    int HintUsed = 0;
    int AddRowLeft = 0;
    double TimeTaken = 0;  // seconds
    std::vector<int> StageToTrack{1, 2, 3, 4, 5, 10, 15, 20, 25, 30, 40, 50};
    std::vector<int> TrackedStages;  // the milestone stages already reported
    std::vector<Milestone> JourneyLevelToTrack = DefaultJourneyMilestones();

    static std::vector<Milestone> DefaultJourneyMilestones();
    bool IsJourneyMilestone(int level, int journey) const;

    /// Starts counting a new game, with the add-rows that the play has now.
    void ResetData();
    void ListFields(RecordFields& field);
};

/// The social-network events that fire once per installation, and the steps towards one of them.
struct FBTrackingFlags {
    bool FB_AddRowTriggered = false;
    bool FB_UseHintTriggered = false;
    bool FB_AchievedLevelTriggered = false;
    bool FB_InitiateCheckoutTriggered = false;
    bool FB_UnlockedAchievementTriggered = false;

    void ListFields(RecordFields& field);
};

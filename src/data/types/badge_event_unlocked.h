#pragma once

#include <string>

class RecordFields;

/// A special event that was started on this device, with the badges counted for it.
struct BadgeEventUnlocked {
    std::string EventID{};
    int NumBadgeUnlocked = 0;
    int BadgeUnlockedAtJourneyCollection = -1;  // the journey being played at its first badge

    void UnlockNewBadge(int journeyIndex);
    void ListFields(RecordFields& field);
};

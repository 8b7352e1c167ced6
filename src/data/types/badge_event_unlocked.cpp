/*
 * Counts the badges of a special event and lists its stored fields.
 */
#include "data/types/badge_event_unlocked.h"

#include "data/store/record_fields.h"

void BadgeEventUnlocked::UnlockNewBadge(int journeyIndex) {
    // -1 means no badge yet; badges won in journeys 3 and 4 leave 3 here.
    if (BadgeUnlockedAtJourneyCollection == -1) BadgeUnlockedAtJourneyCollection = journeyIndex;
    ++NumBadgeUnlocked;
}

void BadgeEventUnlocked::ListFields(RecordFields& field) {
    field("EventID", EventID);
    field.Counter("NumBadgeUnlocked", NumBadgeUnlocked);
    field("BadgeUnlockedAtJourneyCollection", BadgeUnlockedAtJourneyCollection);
}

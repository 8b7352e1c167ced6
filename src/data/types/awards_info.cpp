/*
 * Describes an award as two lines of text and lists its stored fields, with one ListFields serving
 * both reading and writing.
 */
#include "data/types/awards_info.h"

#include "data/store/record_fields.h"
#include "engine/base/format.h"

std::string AwardsInfo::ToString() const {
    return engine::Format("{0}\nJourney {1} - now has {2} badges.", acquiredTime.Date(), journeyIndex,
                          numberOfBadges);
}

void AwardsInfo::ListFields(RecordFields& field) {
    field("acquiredTime", acquiredTime);
    field("journeyIndex", journeyIndex);
    field.Counter("numberOfBadges", numberOfBadges);
    field("SpecialEventId", SpecialEventId);
}

/*
 * Reads the downloaded level collection and looks things up in it in two steps: a journey by its
 * index, then a level within that journey. Either step answers null when out of range, so callers
 * must check between them.
 */
#include "data/content/journey_asset_data.h"

#include "data/item_at.h"
#include "engine/assets/fields.h"

namespace Kavrin {

const JourneyLevelAssetData* FileDataJourney::GetJourneyLevel(int index) const {
    // The pointer leads into the vector itself, so it must not be kept beyond a change to the list
    // or the end of the collection.
    return ItemAt(journeyLevelData, index);
}

const FileDataJourney* JourneyAssetData::GetJourneyData(int index) const {
    return ItemAt(dataJourneys, index);
}

void JourneyLevelAssetData::Describe(engine::Fields& fields) {
    fields("Mode", Mode);
    fields("SubGameMode", SubGameMode);
    fields("gemAmount", gemAmount);
    fields("targetBlockScore", targetBlockScore);
    fields("targetScore", targetScore);
}

void FileDataJourney::Describe(engine::Fields& fields) {
    fields("durationInDays", durationInDays);
    fields("durationInHours", durationInHours);
    fields("journeyLevelData", journeyLevelData);
    fields("DocummentID", DocummentID);
    fields("SheetName", SheetName);
}

void JourneyAssetData::Describe(engine::Fields& fields) {
    fields("dataJourneys", dataJourneys);
}

}  // namespace Kavrin

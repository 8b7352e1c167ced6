/*
 * Stores the state of journey play and tells when the unlock reminder is due. The check changes
 * nothing, so ResetTimeRemindJourneyUnlock has to be called for a reminder to count as given.
 */
#include "data/records/journey_profile_data.h"

#include "core/time/time_utils.h"
#include "data/links.h"
#include "data/store/local_data.h"
#include "data/store/record_fields.h"

namespace Kavrin {

JourneyProfileData& JourneyProfileData::Ins() {
    return LocalData::Get<JourneyProfileData>();
}

void JourneyProfileData::ListFields(RecordFields& field) {
    field("LevelDesignScore", LevelDesignScore);
    field("LevelDesignGem", LevelDesignGem);
    field("LevelDesignBlock", LevelDesignBlock);
    field("CurGameMode", CurGameMode);
    field("CurSubGameMode", CurSubGameMode);
    field("ScoreModeTargetSaved", ScoreModeTargetSaved);
    field.Counter("CurLevelStage", CurLevelStage);
    field("IsNewGame", IsNewGame);
    field("IsNeedRemindShowUnlockJourney", IsNeedRemindShowUnlockJourney);
    field("DayInYearToRefreshRemindJourney", DayInYearToRefreshRemindJourney);
    field("TimeDistanceAddRow", TimeDistanceAddRow);
}

void JourneyProfileData::ResetTimeRemindJourneyUnlock() {
    DayInYearToRefreshRemindJourney = TimeUtils::GetCurrentTime().DayOfYear();
}

// Days of the year start at 1, so the default 0 makes a new profile due at once. After a reminder
// on day 45 it is due again on day 46, and a journey link makes it due regardless of the day.
bool JourneyProfileData::IsTimeRemindToShowUnlockJourney() const {
    return ScreensLink::Get().IsDeepLinkJourney() ||
           DayInYearToRefreshRemindJourney != TimeUtils::GetCurrentTime().DayOfYear();
}

}  // namespace Kavrin

/*
 * Lists the stored fields of the player profile under their names and mends values that do not fit
 * the current tables. Repair works on what has already been read: it lengthens short lists first,
 * then corrects single entries, taking most replacements from a freshly built ProfileFields. The
 * defaults in the header therefore decide both what a new profile holds and what an old one is
 * filled up with.
 */
#include "data/records/profile_fields.h"

#include <algorithm>

#include "core/collections/list_extension.h"
#include "data/defines.h"
#include "data/packs/journey_asset_bundle_manager.h"
#include "data/store/record_fields.h"

namespace Kavrin {
namespace {

// Each missing entry takes the default of its own index, and entries already present are not
// touched. Three stored values in LevelStageMode are followed by three entries of 1; a list longer
// than the defaults stays as it is.
template <class T>
void Pad(std::vector<T>& items, const std::vector<T>& defaults) {
    while (items.size() < defaults.size()) items.push_back(defaults[items.size()]);
}

// A profile from before the fourth kind of play holds three entries.
void GrowToEveryPlay(std::vector<int>& byPlay, int fill) {
    // Signed, because std::ssize is signed too. A list that already has an entry for every kind of
    // play, or more, is left alone.
    constexpr int PLAYS = static_cast<int>(ProfileFields::KINDS_OF_PLAY);
    if (std::ssize(byPlay) < PLAYS) byPlay = Oskel::ListExtension::ExpandArray(byPlay, PLAYS, fill);
}

}  // namespace

void StoredVector::ListFields(RecordFields& field) {
    field("x", x);
    field("y", y);
    field("z", z);
}

// Every step leaves a sound value unchanged, so running this again on a mended profile alters
// nothing.
void ProfileFields::Repair() {
    const ProfileFields defaults;
    Pad(Score, defaults.Score);
    Pad(LevelStageMode, defaults.LevelStageMode);
    GrowToEveryPlay(HighestStage, 0);
    // The fill equals the field's own default of -1, which keeps a kind of play without an entry
    // apart from one that stands at stage 0.
    GrowToEveryPlay(HighestStageUsedInGame, -1);
    Pad(FirstUserBooster, defaults.FirstUserBooster);

    // Runs after the padding and touches negative stages only: {3, -2, 0} becomes {3, 1, 0}.
    std::ranges::replace_if(
        LevelStageMode, [](int stage) { return stage < 0; }, 1);
    // None names no period and would be no index into Score, so the goal falls back to AllTime,
    // the default.
    if (CurrentGoalScoreType == ScoreType::None) CurrentGoalScoreType = defaults.CurrentGoalScoreType;
    // A toast without a period has no best score to announce, so it is dropped, and the others
    // keep their order.
    std::erase_if(ListScoreOrder, [](const ScorePopup& toast) { return toast.Type == ScoreType::None; });
    // A journey that could exist stays, since its pack may only be missing for now.
    if (currentJourneyEvent >= Defines::NUM_JOURNEY_DEFAULT + JourneyAssetBundleManager::MAX_PACKS) {
        // Journeys count from 0, so this is the last built-in one. If there were 10 built-in
        // journeys and room for 5 packs, indexes up to 14 would stay and 15 would become 9.
        currentJourneyEvent = Defines::NUM_JOURNEY_DEFAULT - 1;
    }
}

// The texts are the names under which values are stored, so renaming a member is harmless but
// changing its text cuts it off from what existing profiles hold. A new member needs a line here
// as well, or its value is not kept between runs.
void ProfileFields::ListProfileFields(RecordFields& field) {
    field("userId", userId);
    field("IsNeedCheckCreative", IsNeedCheckCreative);
    field("IsFirstLogin", IsFirstLogin);
    field.Counter("checkHandHint", checkHandHint);
    field("checkBooster", checkBooster);
    field("checkExitJourneyBadge", checkExitJourneyBadge);
    field("checkExitDialogWinBeforeCollectBadge", checkExitDialogWinBeforeCollectBadge);
    field("checkExitOnCompleteJourney", checkExitOnCompleteJourney);
    field("hideRateUsPermanently", hideRateUsPermanently);
    field("hideRateUsUntilNextDay", hideRateUsUntilNextDay);
    field("hideJoinFBPermanently", hideJoinFBPermanently);
    field("hideJoinFBUntilNextDay", hideJoinFBUntilNextDay);
    field("unlockJourneyShowed", unlockJourneyShowed);
    field("canShowTip", canShowTip);
    field("TabToOpen", TabToOpen);
    field("Score", Score);
    field("IsBestScoreUpdated", IsBestScoreUpdated);
    field("ListScoreOrder", ListScoreOrder);
    field("CurrentGoalScoreType", CurrentGoalScoreType);
    field("IsTutorial", IsTutorial);
    field("firstTutorial", firstTutorial);
    field("soundOn", soundOn);
    field("vibrateOn", vibrateOn);
    // The extra 1 fits a level number that starts at 1; the journey index on the next line starts
    // at 0 and goes without it.
    field.Counter("journeyLevelToPlay", journeyLevelToPlay, 1);
    field.Counter("currentJourneyEvent", currentJourneyEvent);
    field.Counter("currentGemSpriteIndex", currentGemSpriteIndex);
    field.Counter("currentBlockSpriteIndex", currentBlockSpriteIndex);
    field("isUnlockJourney", isUnlockJourney);
    field("HasNewJourneyEvent", HasNewJourneyEvent);
    field("isLevelUpJourney", isLevelUpJourney);
    field.Array("LevelStageMode", LevelStageMode);
    field.Array("HighestStageUsedInGame", HighestStageUsedInGame);
    field.Array("HighestStage", HighestStage);
    field("DayCheatTime", DayCheatTime);
    field("SecondCheatTime", SecondCheatTime);
    field("currentJourneyStartTime", currentJourneyStartTime);
    field("currentJourneyEndTime", currentJourneyEndTime);
    field("DateCheckSoundAds", DateCheckSoundAds);
    field("inProgress", inProgress);
    field("completedJourney", completedJourney);
    field("allJourneysCompleted", allJourneysCompleted);
    field("journeyTimeout", journeyTimeout);
    field("ClickToCollectBadge", ClickToCollectBadge);
    field("IsNeedShowJourneyCompleted", IsNeedShowJourneyCompleted);
    field("awardsInfo", awardsInfo);
    field("Language", Language);
    field.Counter("totalWinDaily", totalWinDaily);
    field("dailyTargetScores", dailyTargetScores);
    field("dailyTargetScoresForceDefault", dailyTargetScoresForceDefault);
    field("previousDayTargetScore", previousDayTargetScore);
    field("targetScoreIndex", targetScoreIndex);
    field.Counter("dailyTargetScore", dailyTargetScore);
    field("dailyTutorialPanel", dailyTutorialPanel);
    field.Array("FirstUserBooster", FirstUserBooster);
    field("isSkipNextIntersAds", isSkipNextIntersAds);
    field("listWinDaily", listWinDaily);
    field("gemModeInfo", gemModeInfo);
    field("gemCollected", gemCollected);
    field("gemRemain", gemRemain);
    field("GemEventSave", GemEventSave);
    field.Counter("currentSEGemSpriteIndex", currentSEGemSpriteIndex);
    field.Counter("currentIndexRibbon", currentIndexRibbon);
    field("TimeDistanceAddRow", TimeDistanceAddRow);
    field("ClassicTrackingData", ClassicTrackingData);
    field("JourneyTrackingData", JourneyTrackingData);
    field.Counter("CurrentJourneyWinStreak", CurrentJourneyWinStreak);
    field("HighestJourneyWinStreak", HighestJourneyWinStreak);
    field("HighestGameplayStage", HighestGameplayStage);
    field("FreeContinueUsed", FreeContinueUsed);
    field("NeedPlayTutStage", NeedPlayTutStage);
    field.Counter("NumberOfBlocksRemovedInLevel", NumberOfBlocksRemovedInLevel);
    field("CanShowPopupAnnouncement", CanShowPopupAnnouncement);
    field("ShowedAchievementLeaderboardAnnouncement", ShowedAchievementLeaderboardAnnouncement);
    field("HighestClassicStage", HighestClassicStage);
    // The streak counters pass -1 as well, so that value has to be expected wherever they are
    // read.
    field.Counter("ConsecutiveStagesWin", ConsecutiveStagesWin, -1);
    field.Counter("ConsecutiveStagesWinWithoutHint", ConsecutiveStagesWinWithoutHint, -1);
    field.Counter("ConsecutiveDiagonalPairs", ConsecutiveDiagonalPairs, -1);
    field.Counter("NumberOfJourneysCompleted", NumberOfJourneysCompleted);
    field("NumberOfDaysCompletedDailyChallenges", NumberOfDaysCompletedDailyChallenges);
    field("NumberOfGemsCollected", NumberOfGemsCollected);
    field("NumberOfBlocksRemoved", NumberOfBlocksRemoved);
    field("CumulativeJourneyScore", CumulativeJourneyScore);
    // The names follow the bits 1, 2 and 4 of TutorialMechanicFlags, so the block and ice
    // tutorials together make the value 5. A new flag needs its name here in the same position as
    // its bit.
    field.Flags("CurrentTutMechanic", CurrentTutMechanic, {"IsTutBlock", "IsTutGem", "IsTutIce"});
    field("FBTrackingFlags", FBTrackingFlags);
    field("lastGamePlay", lastGamePlay);
    field("GameplaySaved", GameplaySaved);
    field("SaveGameBoard", SaveGameBoard);
    field("_contentPosition", _contentPosition);
    field("lastLoginDate", lastLoginDate);
    field("IsAutoCheckLanguage", IsAutoCheckLanguage);
    field("IsNeedTrackFirstWinStage", IsNeedTrackFirstWinStage);
    field("IsNeedTrackFirstWinDaily", IsNeedTrackFirstWinDaily);
    field("IsNeedTrackFirstEnterDaily", IsNeedTrackFirstEnterDaily);
    field("FirstTimeLogin", FirstTimeLogin);
    field("ForceScoreTarget", ForceScoreTarget);
    // Being optional, this tells no forced amounts apart from an empty list, while
    // ForceScoreTarget uses 0 to say that nothing is forced.
    field("ForceGemAmount", ForceGemAmount);
}

}  // namespace Kavrin

/*
 * Runs one special event at a time, named by CurEventPlaying, and counts its won levels from 0 in
 * CurLevelPlaying. CheckStartEvent sets up the run, PlayCurrentSpecialEvent hands the level at
 * that count to PlayLink, and WinGame reads the same level, adds its totals and badge to the user
 * profile and then moves the count on. The getters look up content in GameDefinesData by the event
 * id and the count, so they answer for the next level as soon as the count has moved.
 */
#include "data/records/special_event_profiler.h"

#include <algorithm>

#include "core/log/game_log.h"
#include "core/time/time_utils.h"
#include "data/config/remote_config.h"
#include "data/content/game_defines_data.h"
#include "data/defines.h"
#include "data/item_at.h"
#include "data/links.h"
#include "data/records/counting.h"
#include "data/records/user_profile_data.h"
#include "data/store/local_data.h"
#include "data/store/record_fields.h"
#include "engine/base/log.h"

namespace Kavrin {

SpecialEventProfiler& SpecialEventProfiler::Ins() {
    return LocalData::Get<SpecialEventProfiler>();
}

void SpecialEventProfiler::ListFields(RecordFields& field) {
    field("ListBadgeUnlocked", ListBadgeUnlocked);
    field.Counter("CurLevelPlaying", CurLevelPlaying);
    field.Counter("NumLevel", NumLevel);
    field("CurEventPlaying", CurEventPlaying);
    field("ListBadgePosition", ListBadgePosition);
    field("IsNewGame", IsNewGame);
    field("CurGameMode", CurGameMode);
    field("CurSubGameMode", CurSubGameMode);
    field("ScoreModeTargetSaved", ScoreModeTargetSaved);
    field.Counter("CurLevelStage", CurLevelStage);
    field("DayInYearToRefreshRemindJourney", DayInYearToRefreshRemindJourney);
}

void SpecialEventProfiler::CheckStartEvent(std::string_view eventId, int numLevel,
                                           const std::vector<int>& badgePositions) {
    // StopEvent leaves the event's entry in ListBadgeUnlocked, and that entry is what keeps the
    // same id from being started again later.
    if (IsPlayingSpecialEvent() || GetBadgeEvent(eventId)) return;
    CurEventPlaying = eventId;
    GameLog::LogI("[event] Start event:" + CurEventPlaying);
    ListBadgeUnlocked.push_back({.EventID = CurEventPlaying});
    IsNewGame = true;
    CurLevelPlaying = 0;
    NumLevel = numLevel;
    ListBadgePosition = badgePositions;
    Save();
}

// The level count, NumLevel and the badge positions stay as they were until the next
// CheckStartEvent overwrites them. The empty id alone makes IsEventAvailable false.
void SpecialEventProfiler::StopEvent() {
    CurEventPlaying.clear();
    IsNewGame = true;
    Save();
}

bool SpecialEventProfiler::IsFirstTimePlayJourney() const {
    return CurLevelPlaying == 0 && NumLevel == 0 && UserProfileData::Ins().currentJourneyEvent == 0;
}

bool SpecialEventProfiler::IsTimeOut() const {
    return !Sorbel::RemoteConfig::GetValue<SpecialEvent>(RemoteDefines::SPECIAL_EVENT).IsInDateEvent();
}

// Changes the field in memory only, so saving is left to the caller.
void SpecialEventProfiler::ResetTimeRemindEventUnlock() {
    DayInYearToRefreshRemindJourney = TimeUtils::GetCurrentTime().DayOfYear();
}

bool SpecialEventProfiler::IsTimeRemindToShowRemind() const {
    // Tests for a different day and not for a later one, so the step from day 365 to day 1 at the
    // turn of the year also counts as a new day.
    return ScreensLink::Get().IsDeepLinkEvent() ||
           DayInYearToRefreshRemindJourney != TimeUtils::GetCurrentTime().DayOfYear();
}

const LevelData* SpecialEventProfiler::PlayCurrentSpecialEvent() {
    const LevelData* level = GetCurLevelData();
    // The count starts at 0 and the number given to PlayLink at 1: with two levels won, level 3 is
    // played.
    if (level) PlayLink::Get().SetLevelPlaying(*level, CurLevelPlaying + 1, *GetCurStrip());
    // The target getters of UserProfileData prefer forced targets to those of the level. Left in
    // place, the ones from a journey level would apply to this event level.
    UserProfileData::Ins().ResetForceBalancing();
    return level;
}

void SpecialEventProfiler::WinGame() {
    // The day's counter is raised inside the log argument, so dropping the log line would stop the
    // count. It also runs before the level is looked up, so a win counts even when no level is
    // found.
    engine::LogInfo(
        engine::Format("[@Jorn] journeyLevelsWinToday = {0}", ++Defines::Ins().journeyLevelsWinToday));
    // Has to be read before CurLevelPlaying is raised below, or the totals would come from the
    // next level.
    const LevelData* level = GetCurLevelData();
    if (!level) return;

    auto& profile = UserProfileData::Ins();
    switch (level->Mode) {
        case GameMode::Gem: profile.UpdateCumulativeGems(SumOf(level->gemAmount)); break;
        case GameMode::Score: profile.UpdateCumulativeJourneyScore(level->targetScore); break;
        case GameMode::Block:
            profile.UpdateCumulativeJourneyScore(level->targetBlockScore);
            profile.UpdateNumberOfBlocksRemoved();
            break;
        default: break;
    }
    const LevelData* played = PlayLink::Get().LevelPlaying();
    if (played && played->hasBadge) profile.CollectBadge(AwardsInfo::SPECIAL_EVENT_INDEX, CurEventPlaying);
    ++CurLevelPlaying;
    // The badge is in the profile: it must not be possible to keep the step and lose the badge.
    LocalData::SaveTogether({this, &profile});
}

void SpecialEventProfiler::WinCurLevel(int journeyIndex) {
    AddTo(CurLevelPlaying, 1);
    // The count has already been raised, so positions are numbers of levels won: a 5 in the list
    // unlocks a badge when the count goes from 4 to 5.
    for (const int position : ListBadgePosition) {
        if (position == CurLevelPlaying) UnlockBadge(journeyIndex);
    }
}

void SpecialEventProfiler::UnlockBadge(int journeyIndex) {
    if (!IsPlayingSpecialEvent()) return;
    // Adds a missing entry first, so the lookup below finds one. It has to look again, because
    // push_back can move the entries and leave an earlier pointer dangling.
    if (!GetBadgeEvent(CurEventPlaying)) ListBadgeUnlocked.push_back({.EventID = CurEventPlaying});
    GetBadgeEvent(CurEventPlaying)->UnlockNewBadge(journeyIndex);
}

BadgeEventUnlocked* SpecialEventProfiler::GetBadgeEvent(std::string_view eventId) {
    const auto entry = std::ranges::find(ListBadgeUnlocked, eventId, &BadgeEventUnlocked::EventID);
    return entry == ListBadgeUnlocked.end() ? nullptr : &*entry;
}

const LevelData* SpecialEventProfiler::GetCurLevelData() const {
    return GameDefinesData::Ins().GetSpecialEventLevelData(CurEventPlaying, CurLevelPlaying);
}

const SpecialEventData* SpecialEventProfiler::GetCurSpecialEventData() const {
    return GameDefinesData::Ins().GetSpecialEventData(CurEventPlaying);
}

const JourneyLevelData* SpecialEventProfiler::GetCurStrip() const {
    const SpecialEventData* event = GetCurSpecialEventData();
    return event && event->JourneyLevelData ? &*event->JourneyLevelData : nullptr;
}

int SpecialEventProfiler::GetIndexCurSpecialEvent() const {
    return GameDefinesData::Ins().GetIndexAtEvent(CurEventPlaying);
}

const JourneyAsset* SpecialEventProfiler::GetCurJourneyAsset() const {
    const JourneyLevelData* strip = GetCurStrip();
    return strip ? &strip->journeyAsset : nullptr;
}

engine::Picture SpecialEventProfiler::GetLastBadgeSprite() const {
    const SpecialEventData* event = GetCurSpecialEventData();
    // The last picture is the fallback below, and back() on an empty list would be undefined.
    if (!event || event->BadgeSet.sprBadgeEmpty.empty()) return {};
    const auto& badges = event->BadgeSet.sprBadgeEmpty;
    return ItemOr(badges, GameDefinesData::Ins().GetCountBadgeInEventLevel(CurEventPlaying, CurLevelPlaying),
                  badges.back());
}

}  // namespace Kavrin

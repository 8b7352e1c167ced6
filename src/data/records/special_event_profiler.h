#pragma once

#include <string>
#include <vector>

#include "data/store/user_data.h"
#include "data/types/badge_event_unlocked.h"
#include "data/types/game_mode.h"
#include "engine/assets/picture.h"

struct JourneyAsset;
struct JourneyLevelData;
struct LevelData;
struct SpecialEventData;

namespace Kavrin {

/// The special event that is running, how far the player got in it, and the events started before.
/// What is looked up in the event's content is null when the event or the level does not exist.
class SpecialEventProfiler : public UserData {
public:
    static SpecialEventProfiler& Ins();

    std::vector<BadgeEventUnlocked> ListBadgeUnlocked;  // one entry per event ever started
    int CurLevelPlaying = 0;                            // from 0, which makes it the number of levels won
    int NumLevel = 0;
    std::string CurEventPlaying;  // empty while none runs
    std::vector<int> ListBadgePosition;
    bool IsNewGame = true;  // no game is waiting to be continued
    GameMode CurGameMode = GameMode::Classic;
    SubGameMode CurSubGameMode = SubGameMode::None;
    int ScoreModeTargetSaved = 0;
    int CurLevelStage = 1;
    int DayInYearToRefreshRemindJourney = 0;  // of the last reminder

    std::string_view TypeName() const override { return "Kavrin.SpecialEventProfiler"; }
    void ListFields(RecordFields& field) override;

    /// Starts the event and saves, unless one is running or that id has been started before.
    void CheckStartEvent(std::string_view eventId, int numLevel, const std::vector<int>& badgePositions);
    /// Saves.
    void StopEvent();

    bool IsPlayingSpecialEvent() const { return !CurEventPlaying.empty(); }
    bool IsEventAvailable() const { return IsPlayingSpecialEvent() && !IsPlayedAllLevel(); }
    bool IsPlayedAllLevel() const { return CurLevelPlaying >= NumLevel; }
    bool IsFirstTimePlayJourney() const;
    bool IsSavedJourney() const { return !IsNewGame; }
    bool IsTimeOut() const;
    int GetLevelInScrollView() const { return IsPlayedAllLevel() ? NumLevel - 1 : CurLevelPlaying; }

    void ResetTimeRemindEventUnlock();
    /// Once a day, and whenever an event link opened the game.
    bool IsTimeRemindToShowRemind() const;

    /// Makes the current level the one being played.
    const LevelData* PlayCurrentSpecialEvent();
    /// Counts the won level and moves on to the next. Saves.
    void WinGame();
    void WinCurLevel(int journeyIndex);
    void UnlockBadge(int journeyIndex);
    BadgeEventUnlocked* GetBadgeEvent(std::string_view eventId);

    const LevelData* GetCurLevelData() const;
    const SpecialEventData* GetCurSpecialEventData() const;
    const JourneyLevelData* GetCurStrip() const;
    /// From 1.
    int GetIndexCurSpecialEvent() const;
    const JourneyAsset* GetCurJourneyAsset() const;
    engine::Picture GetLastBadgeSprite() const;
};

}  // namespace Kavrin

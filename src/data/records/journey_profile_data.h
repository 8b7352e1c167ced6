#pragma once

#include "data/store/user_data.h"
#include "data/types/game_mode.h"

namespace Kavrin {

/// Journey play: the next designed levels, the game that can be continued, and the unlock reminder.
class JourneyProfileData : public UserData {
public:
    static JourneyProfileData& Ins();

    int LevelDesignScore = 0;
    int LevelDesignGem = 0;
    int LevelDesignBlock = 0;
    GameMode CurGameMode = GameMode::Classic;
    SubGameMode CurSubGameMode = SubGameMode::None;
    int ScoreModeTargetSaved = 0;
    int CurLevelStage = 1;
    bool IsNewGame = true;  // no game is waiting to be continued
    bool IsNeedRemindShowUnlockJourney = false;
    int DayInYearToRefreshRemindJourney = 0;  // of the last reminder
    double TimeDistanceAddRow = 0;

    std::string_view TypeName() const override { return "Kavrin.JourneyProfileData"; }
    void ListFields(RecordFields& field) override;

    void SetNeedRemindShowUnlockJourney() { IsNeedRemindShowUnlockJourney = true; }
    void RemoveRemindShowUnlockJourney() { IsNeedRemindShowUnlockJourney = false; }
    bool IsSavedJourney() const { return !IsNewGame; }
    void ResetTimeRemindJourneyUnlock();
    /// Once a day, and whenever a journey link opened the game.
    bool IsTimeRemindToShowUnlockJourney() const;
};

}  // namespace Kavrin

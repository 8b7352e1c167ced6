#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/profile_fields.h"
#include "data/store/user_data.h"

namespace Kavrin {

/// The player profile: the fields of ProfileFields and the rules that keep them. An operation writes the
/// record only where its comment says "saves".
class UserProfileData : public UserData, public ProfileFields {
public:
    using TutorialMechanicFlags = Kavrin::TutorialMechanicFlags;

    static UserProfileData& Ins();

    std::string_view TypeName() const override { return "Kavrin.UserProfileData"; }
    void ListFields(RecordFields& field) override { ListProfileFields(field); }
    void OnLoad() override { Init(); }
    void Init() { Repair(); }
    std::string ToJson();

    // Settings. All but SetGamePlay save.
    void SwitchSound();
    void SwitchVibrateOn();
    void SetLanguageOnStart(std::string_view language);
    void SetTabToOpenNextTime(std::string_view tab);
    void SetGamePlay(GamePlay gamePlay);
    void ClearSaveLastGame() { Save(); }

    /// The board in the slot with that key; empty when there is none.
    std::string GetSaveGamePlay(std::string_view key) const;

    // Mechanic tutorials.
    void ClearAllMechanicTutShowed() { CurrentTutMechanic = TutorialMechanicFlags::None; }
    void SetTutMechanicIsShowed(TutorialMechanicFlags flags, bool value);
    bool IsTutorialMechanicShowed(TutorialMechanicFlags flags) const;
    TutorialMechanicFlags GetTutorialNeedShow(GameMode mode, SubGameMode subMode) const;

    // Stages.
    int GetStage(GameMode mode) const;
    void SetStage(GameMode mode, int stage);
    int GetStageMultiplier(GameMode mode) const;
    /// The bonus for clearing the current stage.
    int GetStageScore(GameMode mode) const;
    /// A stage was cleared. Saves.
    void NextLevel(GameMode mode, GamePlay gamePlay);
    void RestartNewGame(GameMode mode);
    /// Freezes the highest stage for the game that starts now.
    void SetHighestStageIsUsedInGame(GamePlay gamePlay);
    int GetHighestStageIsUsedInGame(GamePlay gamePlay) const;
    int GetHighestStage() const;
    /// Counts a revive as free while free ones are left. Saves.
    void UpdateFreeContinue();

    // Classic best scores.
    ScoreType GetGoalType() const;
    ScoreType GetNextGoalType(ScoreType beaten) const;
    /// With the condition, the goal only moves to a longer period.
    void SetCurrentGoalScore(ScoreType type, bool withCondition);
    void AddScoreType(ScoreType type, bool isShown);
    /// Zeroes the bests of the periods that have passed since lastLoginDate.
    void CheckResetScore();

    // Daily challenges.
    int GetDailyTargetScore();
    int GetDailyTargetForceScore() const;
    void RemoveDailyTargetForceDefault();
    void UpdateForceScoreTargetDefault();
    /// Credits the day being played. Saves.
    void WinDaily();

    // Unlocking journeys.
    bool IsJourneyUnlocked() const;
    bool IsUnlockJourneyFirstTime() const;
    void CheckUnlockJourney();
    void SetHasNewJourneyEvent();

    // Playing journeys. `levelNumber` counts from 1 in the current journey.
    void PlayJourneyLevel(int levelNumber);
    /// Saves. Call it before UpdateGemSpriteIndex and UpdateBlockSpriteIndex.
    void WinJourney();
    int GetCurrentJourneyTargetScore() const;
    int GetTargetBlockScoreJourney() const;
    std::vector<int> GetGemAmountTargetJourney() const;
    void ResetForceBalancing();
    engine::TimeSpan GetTimeJourneyRemain() const;
    /// What the pages say is left: nothing once the journey's end has been noticed, until its dialog has been
    /// closed, whatever the clock says since.
    engine::TimeSpan GetTimeJourneyRemainShown() const;
    bool IsOutOfTimeJourney() const;
    bool IsFinishCurrentJourney() const;
    bool IsFinishAllJourneyCollection() const;
    void SetPushLocalNotify(int durationDays, const std::string& title, engine::DateTime end) const;

    // Awards. A journey's badge has an empty event id, an event's the journey index -1.
    void CollectBadge(int journeyIndex, std::string_view eventId);
    bool AddBadge(int journeyIndex, std::string_view eventId);
    std::vector<AwardsInfo> GetAwardsInfoByQuarter(int quarter, int year) const;

    // The current gem game: the special event's tables while one is played, else the profile's own.
    GemLevelData& GemModeInfoCur();
    GemLevelData& GemModeCollectedCur();
    GemLevelData& GemRemainCur();
    void CollectGem(int gemType);
    void ResetGemCollected();

    // Which pictures the next gems and wood blocks get.
    int GetCurrentGemSpriteIndex() const;
    void SetCurrentGemSpriteIndex(int index);
    int GetCurrentBlockSpriteIndex() const;
    void SetCurrentBlockSpriteIndex(int index);
    void UpdateGemSpriteIndex();
    void UpdateBlockSpriteIndex();

    // The counters behind achievements. Each saves when it changes something.
    void UpdateCumulativeGems(int gems);
    void UpdateCumulativeJourneyScore(int score);
    void UpdateNumberOfBlocksRemoved();
};

}  // namespace Kavrin

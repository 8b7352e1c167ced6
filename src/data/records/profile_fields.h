#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/types/awards_info.h"
#include "data/types/game_mode.h"
#include "data/types/gameplay_tracking_data.h"
#include "data/types/gem_level_data.h"
#include "data/types/save_game_mode.h"
#include "data/types/score_popup.h"
#include "data/types/user_info.h"
#include "engine/base/date_time.h"

namespace Kavrin {

/// The mechanic tutorials of the journey modes, as a set of bits.
enum class TutorialMechanicFlags { None = 0, IsTutBlock = 1, IsTutGem = 2, IsTutIce = 4 };

constexpr TutorialMechanicFlags operator|(TutorialMechanicFlags a, TutorialMechanicFlags b) {
    return static_cast<TutorialMechanicFlags>(static_cast<int>(a) | static_cast<int>(b));
}

/// A position as records store it, with three axes.
struct StoredVector {
    float x = 0;
    float y = 0;
    float z = 0;

    void ListFields(RecordFields& field);
};

/// What the player profile stores, in the stored order. UserProfileData adds the rules.
struct ProfileFields {
    static constexpr std::size_t SCORE_PERIODS = 5;
    static constexpr std::size_t GAME_MODES = 6;
    static constexpr std::size_t KINDS_OF_PLAY = 4;
    static constexpr std::size_t BOOSTER_SLOTS = 6;

    std::optional<std::string> userId;
    bool IsNeedCheckCreative = false;
    bool IsFirstLogin = true;  // until the first successful fetch of the remote configuration
    int checkHandHint = 0;     // add-rows used so far
    int checkBooster = 0;      // step of the booster hand guide

    /// Set while a badge sequence runs, so that the map can finish one that the player left.
    bool checkExitJourneyBadge = false;
    bool checkExitDialogWinBeforeCollectBadge = false;
    bool checkExitOnCompleteJourney = false;

    bool hideRateUsPermanently = false;
    bool hideRateUsUntilNextDay = false;
    bool hideJoinFBPermanently = false;
    bool hideJoinFBUntilNextDay = false;
    bool unlockJourneyShowed = false;  // the unlock dialog is up
    bool canShowTip = false;
    std::string TabToOpen = "Home";

    // Classic bests, by ScoreType. Entries stored past the periods are kept, as in any stored list.
    std::vector<int> Score = std::vector<int>(SCORE_PERIODS, 0);
    bool IsBestScoreUpdated = false;
    std::vector<ScorePopup> ListScoreOrder;  // toasts of the running game, by period
    ScoreType CurrentGoalScoreType = ScoreType::AllTime;

    bool IsTutorial = true;     // the first-run tutorial is still to be played
    bool firstTutorial = true;  // its flow is still active on screens and tabs
    bool soundOn = true;
    bool vibrateOn = true;

    int journeyLevelToPlay = 1;   // from 1
    int currentJourneyEvent = 0;  // from 0
    int currentGemSpriteIndex = 0;
    int currentBlockSpriteIndex = 0;
    bool isUnlockJourney = false;
    bool HasNewJourneyEvent = false;  // available and not yet announced
    bool isLevelUpJourney = false;    // the map still has to show the last win

    std::vector<int> LevelStageMode = std::vector<int>(GAME_MODES, 1);              // by GameMode
    std::vector<int> HighestStageUsedInGame = std::vector<int>(KINDS_OF_PLAY, -1);  // by GamePlay
    std::vector<int> HighestStage = std::vector<int>(KINDS_OF_PLAY, 0);             // by GamePlay
    int DayCheatTime = 0;
    double SecondCheatTime = 0;

    engine::DateTime currentJourneyStartTime;
    engine::DateTime currentJourneyEndTime;  // the minimum means no time limit
    engine::DateTime DateCheckSoundAds;
    bool inProgress = false;  // the current journey's time is running
    bool completedJourney = false;
    bool allJourneysCompleted = false;
    bool journeyTimeout = false;
    bool ClickToCollectBadge = false;
    bool IsNeedShowJourneyCompleted = false;
    std::optional<std::vector<AwardsInfo>> awardsInfo;  // nothing until the first badge

    std::string Language = "English";
    int totalWinDaily = 0;
    std::vector<int> dailyTargetScores{300, 350, 400, 450, 500, 550, 600};
    std::vector<int> dailyTargetScoresForceDefault;  // targets of the first daily games
    int previousDayTargetScore = 0;
    int targetScoreIndex = 0;
    int dailyTargetScore = 0;
    bool dailyTutorialPanel = false;

    std::vector<bool> FirstUserBooster = std::vector<bool>(BOOSTER_SLOTS, true);  // by Booster
    bool isSkipNextIntersAds = false;       // skip the return-to-app ad once
    std::vector<std::string> listWinDaily;  // days won while journeys were locked, as d/m/y

    GemLevelData gemModeInfo;  // targets; see GemModeInfoCur
    GemLevelData gemCollected;
    GemLevelData gemRemain;
    GemLevelSave GemEventSave;
    int currentSEGemSpriteIndex = 0;
    int currentIndexRibbon = 0;

    double TimeDistanceAddRow = 0;
    GameplayTrackingData ClassicTrackingData;
    GameplayTrackingData JourneyTrackingData;
    int CurrentJourneyWinStreak = 0;
    int HighestJourneyWinStreak = 0;
    int HighestGameplayStage = 1;
    int FreeContinueUsed = 0;       // revives taken without a video
    bool NeedPlayTutStage = false;  // the first classic stages are the designed ones
    int NumberOfBlocksRemovedInLevel = 0;
    bool CanShowPopupAnnouncement = false;
    bool ShowedAchievementLeaderboardAnnouncement = false;

    int HighestClassicStage = 1;
    int ConsecutiveStagesWin = 0;
    int ConsecutiveStagesWinWithoutHint = 0;
    int ConsecutiveDiagonalPairs = 0;
    int NumberOfJourneysCompleted = 0;
    int NumberOfDaysCompletedDailyChallenges = 0;
    int NumberOfGemsCollected = 0;
    int NumberOfBlocksRemoved = 0;
    int CumulativeJourneyScore = 0;

    TutorialMechanicFlags CurrentTutMechanic =
        TutorialMechanicFlags::None;  // mechanic tutorials already shown
    ::FBTrackingFlags FBTrackingFlags;
    GamePlay lastGamePlay = GamePlay::None;
    UserInfo GameplaySaved;
    std::vector<SaveGameMode> SaveGameBoard;
    StoredVector _contentPosition;     // y is the rest height of the line viewport
    engine::DateTime lastLoginDate;    // when a game was last saved
    bool IsAutoCheckLanguage = false;  // the first-run steps have been done
    bool IsNeedTrackFirstWinStage = false;
    bool IsNeedTrackFirstWinDaily = false;
    bool IsNeedTrackFirstEnterDaily = false;
    engine::DateTime FirstTimeLogin;  // time of the first successful fetch

    int ForceScoreTarget = 0;                        // above 0, replaces the level's target
    std::optional<std::vector<int>> ForceGemAmount;  // when set, replaces the level's amounts

protected:
    void ListProfileFields(RecordFields& field);
    /// Mends what an older version or a damaged file left: short tables and indexes out of range.
    void Repair();
};

}  // namespace Kavrin

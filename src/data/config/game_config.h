#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/component_singletons.h"
#include "data/config/remote_values.h"

namespace Kavrin {

/// The game's typed view of the remote configuration, with the rule that replaces each out-of-range value.
/// The component, which the splash scene holds, also applies the fetched values that others keep themselves.
class GameConfig : public SingletonPersistentAutoCreate<GameConfig> {
public:
    bool IsFetchRemoteDone() const { return _isFetchRemoteDone; }

    // Boards.
    static int GetNumOfPlus();
    static int GetNumHintReward();
    static int GetBlocksOnStage(int stage);
    static int GetPairOnStage(int stage, int highestStage);
    /// The value of "NumbersPerStage" or "NumbersPerStageJourney", or the table's when that is not valid.
    static const NumbersPerStage& GetNumbersPerStage(std::string_view key);
    /// What customer support granted to this device, or null.
    static const SupportStageClassicUser* GetSupportClassicUser();

    // Reviving.
    static bool IsReviveEnabled();
    static int GetReviveFreeContinue();
    static std::vector<GamePlay> GetReviveDesiredModes();

    // Journeys and daily challenges.
    static int GetConditionToUnlockJourney();
    static int GetPerRandomLevelManualJourney();
    static int GetPerRandomLevelManualDaily();
    static bool IsMustShowAdsToPlayPreDaily();

    // Advertising. Times are in seconds.
    static int GetTimeWaitShowInter();
    static int GetTimeWaitFirstInter();
    static int GetTimeBetweenToAddRow();
    static bool IsShowSplashAd();
    /// Whether an interstitial may be shown for that placement reason.
    static bool IsEnableUnexpectedAds(std::string_view reason);
    static bool InAppAdsEnabled();
    static bool GetUseAPS();
    static bool GetUseApsVideo();
    static bool GetUseApsRV();
    static std::string GetSKANAdValueRanges();
    static std::string GetCustomSegment();

    // Marketing. Times are in hours.
    static int GetFBAchievedLevel();
    static int GetFBInitiatedCheckout();
    static UnlockedAchievement GetFBUnlockedAchievement();
    static bool GetFakeReviewConfig();

protected:
    void OnCreate() override;

private:
    void Init();
    void InitFail();

    bool _isFetchRemoteDone = false;
};

}  // namespace Kavrin

/*
 * Names the keys by which tunable values are looked up, so that callers share one spelling. Each
 * constant views a string literal, which lives for the whole run, so a key can be passed on or
 * kept without copying. The text is the contract with the data table and the service, while the
 * identifier matters only to the code. Renaming a constant is therefore a local change, but
 * altering its text makes lookups ask for a different key.
 */
#pragma once

#include <string_view>

/// The keys of the remote configuration. Each has an entry in assets/GameAssets/DataTable.json.
namespace Kavrin::RemoteDefines {

inline constexpr std::string_view NUMBER_OF_PLUS = "NumberOfPlus";
inline constexpr std::string_view NUMBER_HINT_WITH_R_V = "NumberHintWithRV";
inline constexpr std::string_view TIME_WAIT_TO_SHOW_INTERSTITIAL = "TimeWaitToShowInterstitial";
inline constexpr std::string_view PLAY_PRE_DAILY_WITH_R_V = "PlayPreDailyWithRV";
inline constexpr std::string_view MATCHING_PAIRS_PER_STAGE = "MatchingPairsPerStage";
inline constexpr std::string_view WAITING_TIME_FOR_FIRST_INTERS = "WaitingTimeForFirstInters";
inline constexpr std::string_view CONDITION_UNLOCK_JOURNEY = "ConditionUnlockJourney";
// Differs from TIME_BETWEEN_ADD_ROW2 only in where the 2 stands. They are separate keys, so
// swapping them still compiles but reads the wrong value.
inline constexpr std::string_view TIME_BETWEEN2_ADD_ROW = "TimeBetween2AddRow";
inline constexpr std::string_view SPLASH_ADS_ENABLED = "SplashAdsEnabled";
inline constexpr std::string_view LEVEL_COLLECTION = "LevelCollection";
inline constexpr std::string_view ONE_SIGNAL_TAG = "OneSignalTag";
inline constexpr std::string_view PER_LEVEL_MANUAL_JOURNEY = "PerLevelManualJourney";
inline constexpr std::string_view PER_LEVEL_MANUAL_DAILY = "PerLevelManualDaily";
inline constexpr std::string_view JOURNEY_MASTER_BUNDLE_CONFIG = "JourneyMasterBundleConfig";
inline constexpr std::string_view SKIP_FIRST_TUTORIAL = "SkipFirstTutorial";
inline constexpr std::string_view MATCHING_PAIRS_HIGHEST_STAGE = "MatchingPairsHighestStage";
inline constexpr std::string_view SUPPORT_STAGE_CLASSIC = "SupportStageClassic";
inline constexpr std::string_view SPECIAL_EVENT = "SpecialEvent";
inline constexpr std::string_view USE_A_P_S = "UseAPS";
inline constexpr std::string_view USE_A_P_S_VIDEO = "UseAPSVideo";
inline constexpr std::string_view USE_A_P_S_RV = "UseAPSRv";
inline constexpr std::string_view S_K_A_N_AD_VALUE_RANGES = "SKANAdValueRanges";
inline constexpr std::string_view AUDIO_AD_SETTINGS = "AudioAdSettings";
inline constexpr std::string_view ENABLE_UNEXPECTED_ADS = "EnableUnexpectedAds";
inline constexpr std::string_view TIME_BETWEEN_ADD_ROW2 = "TimeBetweenAddRow2";
inline constexpr std::string_view NUMBERS_PER_STAGE = "NumbersPerStage";
// The text does not follow the identifier: the key says Unity where the constant says ENGINE.
inline constexpr std::string_view DELETE_ENGINE_TEMP_FILE_IN_M_B = "DeleteUnityTempFileInMB";
inline constexpr std::string_view ENABLE_IN_APP_ADS = "EnableInAppAds";
// Read through the same NumbersPerStage type as NUMBERS_PER_STAGE, so both values must keep one
// JSON shape.
inline constexpr std::string_view NUMBERS_PER_STAGE_JOURNEY = "NumbersPerStageJourney";
inline constexpr std::string_view CHEAT_NUM_ICE = "CheatNumIce";
inline constexpr std::string_view REVIVE_CONFIG = "ReviveConfig";
// Starts with a lower-case letter, unlike the other keys. The case is part of the key.
inline constexpr std::string_view MAIN_TUT_BACK_HOME = "mainTutBackHome";
// NOLINTBEGIN(bugprone-reserved-identifier): the constants are named after their keys.
inline constexpr std::string_view F_B__ACHIEVED__LEVEL = "FB_Achieved_Level";
inline constexpr std::string_view F_B__INITIATED__CHECKOUT = "FB_Initiated_Checkout";
inline constexpr std::string_view F_B__UNLOCKED__ACHIEVEMENT = "FB_Unlocked_Achievement";
// NOLINTEND(bugprone-reserved-identifier)
inline constexpr std::string_view FAKE_REVIEW = "FakeReview";
inline constexpr std::string_view CUSTOM_SEGMENT = "CustomSegment";

}  // namespace Kavrin::RemoteDefines

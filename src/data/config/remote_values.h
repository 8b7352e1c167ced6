#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/types/game_mode.h"

class RecordFields;

/// The remote keys whose value is a JSON object. A member that the text lacks keeps the default given here.
/// SpecialEvent has a header of its own.
namespace Kavrin {

struct AudioAdsSetting {
    bool enable = false;
    int start_day = 0;
    int pacing = 120;  // seconds

    void ListFields(RecordFields& field);
};

/// The lifetime ad revenue that fires the social-network achievement event, and for how long it can.
struct UnlockedAchievement {
    float value = 0;  // dollars
    int time = 0;     // hours after the first login

    bool IsValid() const { return value > 0 && time > 0; }
    void ListFields(RecordFields& field);
};

struct JourneyBundle {
    std::string BundleUrl;
    int BundleVersion = 0;

    void ListFields(RecordFields& field);
};

/// The downloadable journeys, in the order in which they follow the built-in ones.
struct JourneyMasterBundleConfig {
    std::vector<JourneyBundle> AndroidBundle;
    std::vector<JourneyBundle> IOSBundle;

    const JourneyBundle* GetJourneyBundle(int idx) const;
    int GetNumBundle() const { return static_cast<int>(AndroidBundle.size()); }
    void ListFields(RecordFields& field);
};

/// The older shape of LevelRemoteConfig: a pack's address and version.
struct JourneyRemoteConfig {
    std::string AndroidData;
    int AndroidVersion = 0;
    std::string IOSData;
    int IOSVersion = 0;

    const std::string& GetData() const { return AndroidData; }
    int GetVersion() const { return AndroidVersion; }
    void ListFields(RecordFields& field);
};

/// The level collection's pack, and whether journeys take their durations and targets from it.
struct LevelRemoteConfig : JourneyRemoteConfig {
    bool IsUsingRemoteAndroid = false;
    bool IsUsingRemoteIOS = false;

    bool IsUsingRemote() const { return IsUsingRemoteAndroid; }
    void ListFields(RecordFields& field);
};

/// The matching pairs that a classic stage is dealt with.
struct PairOnStage {
    int stage = 1;
    int pair = 1;

    void ListFields(RecordFields& field);
};

struct PairOnStageList {
    std::vector<PairOnStage> array;

    void ListFields(RecordFields& field);
};

struct PairOnStageData {
    PairOnStageList ListPairOnStage;

    void ListFields(RecordFields& field);
};

struct PairOnHighestStage {
    int FromHighestStage = 0;
    PairOnStageList ListPairOnStage;

    void ListFields(RecordFields& field);
};

/// Pair lists in bands, ascending by the highest stage that the player has reached.
struct PairOnHighestStageData {
    std::vector<PairOnHighestStage> PairOnHighestStages;

    const PairOnStageList* GetPairOnStageData(int highestStage) const;
    void ListFields(RecordFields& field);
};

struct NumbersPerStageRule {
    int stage = 0;  // from this stage on
    int number = 0;

    void ListFields(RecordFields& field);
};

struct ListNumbersPerStage {
    static constexpr int MIN_NUMBERS = 27;
    static constexpr int MAX_NUMBERS = 36;

    int FromHighestStage = 100;
    std::vector<NumbersPerStageRule> ListNumberOnStage;

    int GetNumTile(int stage) const;
    bool IsValid() const;
    void ListFields(RecordFields& field);
};

/// How many numbers a stage is dealt, in bands ascending by the highest stage that the player has reached.
struct NumbersPerStage {
    std::vector<ListNumbersPerStage> Data;

    int GetNumberTile(int highestStage, int stage) const;
    /// There is a band, every band has a rule, and every rule's number is in range.
    bool IsValid() const;
    void ListFields(RecordFields& field);
};

/// The kinds of play that offer a revive, and how many revives of an installation need no video.
struct ReviveConfig {
    int freecontinue = 0;
    bool journey = false;
    bool classic = false;
    bool daily = false;
    bool specialEvent = false;

    bool IsEnable() const { return journey || classic || daily || specialEvent; }
    int GetFreeContinue() const { return freecontinue < 0 ? 0 : freecontinue; }
    std::vector<GamePlay> GetDesiredModes() const;
    std::string ToString() const;
    void ListFields(RecordFields& field);
};

/// A classic stage and score that customer support grants to one player, once per version.
struct SupportStageClassicUser {
    std::string UDID;
    std::string UserPseudoID;
    int Stage = 1;
    int Score = 0;
    int Version = 0;

    int GetStage() const { return Stage < 2 ? 1 : Stage; }
    int GetScore() const { return Score < 0 ? 0 : Score; }
    void ListFields(RecordFields& field);
};

struct SupportStageClassic {
    std::vector<SupportStageClassicUser> Users;

    const SupportStageClassicUser* GetSupportStageClassicUser(std::string_view udid,
                                                              std::string_view pseudoId) const;
    void ListFields(RecordFields& field);
};

struct TimeBetweenPacing {
    int start_day = 0;
    int pacing = 240;  // seconds

    void ListFields(RecordFields& field);
};

/// The time between two add-row interstitials, in bands ascending by the days since the first login.
struct TimeBetweenAddRow2 {
    std::vector<TimeBetweenPacing> adFrequency;

    int GetTimePacing(double dayPassed) const;
    bool IsValid() const { return !adFrequency.empty(); }
    void ListFields(RecordFields& field);
};

}  // namespace Kavrin

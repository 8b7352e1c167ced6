/*
 * Gives the game typed settings from the remote configuration and applies some of them once the
 * fetch has ended. OnCreate subscribes to both fetch signals; success sets the pacing of ads and
 * added rows and starts the pack downloads, while failure only marks the wait as over. The getters
 * read the configuration at each call, apart from the row pacing, which is worked out once and
 * kept in Defines. Numbers and records that are out of range are replaced by the table's defaults,
 * so a bad remote value does not reach the game through those getters.
 */
#include "data/config/game_config.h"

#include <algorithm>
#include <array>

#include "core/time/time_utils.h"
#include "data/config/remote_config.h"
#include "data/defines.h"
#include "data/links.h"
#include "data/packs/journey_asset_bundle_manager.h"
#include "data/packs/journey_bundle_manager.h"
#include "data/records/counting.h"
#include "data/records/theme_profile_data.h"
#include "data/records/user_profile_data.h"
#include "data/server/game_server.h"
#include "engine/layout/component_registry.h"

namespace Kavrin {
namespace {

using namespace RemoteDefines;
namespace Remote = Sorbel::RemoteConfig;

// The interstitials that a player does not expect: those between a tap and what it starts.
constexpr auto UNEXPECTED_AD_REASONS = std::to_array<std::string_view>({
    "new game classic from home",  "play level from journey",
    "continue classic from home",  "play dc from home",
    "play pre dc from main daily", "next level from win journey",
    "continue dc from main daily", "play level from special event",
    "retry from lose classic",     "continue from win dc",
    "continue dc from home",       "retry from lose journey",
    "retry from lose dc",          "back from lose classic",
    "new game classic from score", "show ads inter before show popup",
    "continue from win journey",   "retry from lose event",
    "continue classic from score", "back from lose journey",
    "back from lose dc",           "back from win journey",
    "continue from win event",
});

constexpr std::string_view DEFAULT_AD_VALUE_RANGES =
    "3.4e-7,0.00000825,0.00000899,0.00001100,0.00001346,0.00001647,0.00002015,0.00002466,0.00003017,"
    "0.00003692,0.00004518,0.00005528,0.00006764,0.00008277,0.00010128,0.00012392,0.00015163,0.00018554,"
    "0.00022703,0.00027780,0.00033992,0.00041593,0.00050894,0.00062275,0.00076201,0.00093241,0.00114091,"
    "0.00139603,0.00170821,0.00209020,0.00255760,0.00312952,0.00382933,0.00468564,0.00573343,0.00701552,"
    "0.00858431,0.01050390,0.01285275,0.01572684,0.01924363,0.02354683,0.02881230,0.03525521,0.04313887,"
    "0.05278545,0.06458917,0.07903239,0.09670537,0.11833032,0.14479098,0.17716868,0.21678659,0.26526373,"
    "0.32458117,0.39716300,0.48597534,0.59464762,0.72762086,0.89032916,1.08942177,1.33303485,1.63112393,"
    "2.30796611";

constexpr int MAX_READY_PAIRS = 7;

// A remote 5 is kept, one above MAX_COUNT is cut to it, and 0 or -3 gives the table's number,
// which is returned without either check.
int PositiveOrDefault(std::string_view key) {
    const int value = Remote::GetInt(key);
    return value > 0 ? std::min(value, MAX_COUNT) : Remote::GetIntDefault(key);
}

// Returns a reference into the configuration's cache. The default is not validated, so the table
// must hold a valid record.
template <class T>
const T& ValidOrDefault(std::string_view key) {
    const T& value = Remote::GetValue<T>(key);
    return value.IsValid() ? value : Remote::GetValueDefault<T>(key);
}

const ReviveConfig& Revive() {
    return Remote::GetValue<ReviveConfig>(REVIVE_CONFIG);
}

// One unsound entry discards the whole remote list, so that remote and default stages are never
// mixed. An empty list passes the test, and the default lookup may find nothing, so the caller
// checks for both.
const PairOnStageList* PairsFor(int highestStage) {
    const auto isSound = [](const PairOnStage& entry) {
        return entry.stage >= 1 && entry.pair >= 1 && entry.pair <= MAX_READY_PAIRS;
    };
    const auto* list = Remote::GetValue<PairOnHighestStageData>(MATCHING_PAIRS_HIGHEST_STAGE)
                           .GetPairOnStageData(highestStage);
    if (list && std::ranges::all_of(list->array, isSound)) return list;
    return Remote::GetValueDefault<PairOnHighestStageData>(MATCHING_PAIRS_HIGHEST_STAGE)
        .GetPairOnStageData(highestStage);
}

void ApplyInterstitialPacing() {
    auto& profile = UserProfileData::Ins();
    const int spacing = GameConfig::GetTimeWaitShowInter();
    ServicesLink::Get().SetInterstitialSpacing(static_cast<float>(spacing));
    // The flag is read here before the exchange below clears it. With a spacing of 60 and a first
    // delay of 120, a new player waits 120 and later runs start with 60.
    const int firstDelay = profile.IsFirstLogin ? GameConfig::GetTimeWaitFirstInter() : spacing;
    ServicesLink::Get().SetInterstitialFirstDelay(static_cast<float>(firstDelay));
    if (std::exchange(profile.IsFirstLogin, false)) profile.Save();
    GameLog::LogI(engine::Format("Kavrin: InsterstitialFirstDelay={0}", firstDelay));
}

void ApplyAddRowPacing() {
    engine::DateTime& firstLogin = UserProfileData::Ins().FirstTimeLogin;
    // A default date means that no first login was noted, so the age counts from now and comes out
    // at about zero.
    if (firstLogin == engine::DateTime()) firstLogin = TimeUtils::GetCurrentTime();
    const engine::TimeSpan age = TimeUtils::GetCurrentTime() - firstLogin;
    // The age is passed as fractional days, while the log shows whole ones.
    const int pacing =
        ValidOrDefault<TimeBetweenAddRow2>(TIME_BETWEEN_ADD_ROW2).GetTimePacing(age.TotalDays());
    GameLog::LogI(engine::Format("time passed:{0} timePacing:{1}", age.Days(), pacing));
    Defines::Ins().TimePacingAddRow = pacing;
}

void StartPackDownloads() {
    const auto& levels = Remote::GetValue<LevelRemoteConfig>(LEVEL_COLLECTION);
    JourneyBundleManager::Instance().CheckDownloadDataBundle(
        levels.AndroidData, static_cast<std::uint32_t>(levels.AndroidVersion));
    // The bundle configuration must be handed over before the download that uses it is started.
    JourneyAssetBundleManager::SetBundleRemoteConfig(Remote::GetString(JOURNEY_MASTER_BUNDLE_CONFIG));
    JourneyAssetBundleManager::Instance().DownloadAndLoadMasterBundle();
}

}  // namespace

REGISTER_COMPONENT(GameConfig);

void GameConfig::OnCreate() {
    // A duplicate leaves before it connects, or the settings would be applied twice.
    if (DestroyIfDuplicate()) return;
    BecomeInstance();

    // IsFirstLogin stays set here, because ApplyInterstitialPacing still needs it to choose the
    // first delay.
    if (auto& profile = UserProfileData::Ins(); profile.IsFirstLogin) {
        auto& themes = ThemeProfileData::Ins();
        if (themes.State == ThemeProfileData::TUTORIAL_PENDING) themes.State = ThemeProfileData::NOT_OFFERED;
        profile.NeedPlayTutStage = true;
        profile.Save();
    }
    auto& remote = Sorbel::FirebaseRemoteConfigManager::Ins();
    remote.OnRemoteFetchSuccess.Connect(*this, [this] { Init(); });
    remote.OnRemoteFetchFail.Connect(*this, [this] { InitFail(); });
}

void GameConfig::Init() {
    auto& remote = Sorbel::FirebaseRemoteConfigManager::Ins();
    // Both signals are dropped first, so a further fetch does not apply the settings or start the
    // downloads again.
    remote.OnRemoteFetchSuccess.Disconnect(*this);
    remote.OnRemoteFetchFail.Disconnect(*this);

    ApplyInterstitialPacing();
    ApplyAddRowPacing();
    StartPackDownloads();
    GameLog::LogC(engine::Format("[@Jorn - Revive]: {0}", Revive().ToString()));
    GameLog::LogC("Kavrin: GameConfig Fetch Success");
    Remote::ShowLogs();
    _isFetchRemoteDone = true;
}

// Nothing is applied here, so the pacing keeps its earlier values. The success signal stays
// connected, and a later fetch that succeeds still runs Init. The flag therefore means that the
// fetch has ended, not that it worked.
void GameConfig::InitFail() {
    Sorbel::FirebaseRemoteConfigManager::Ins().OnRemoteFetchFail.Disconnect(*this);
    _isFetchRemoteDone = true;
}

int GameConfig::GetNumOfPlus() {
    return PositiveOrDefault(NUMBER_OF_PLUS);
}

int GameConfig::GetNumHintReward() {
    return PositiveOrDefault(NUMBER_HINT_WITH_R_V);
}

// Stages 1 and 2 have as many blocks as their number; any other value, 0 and below included, gives
// 3.
int GameConfig::GetBlocksOnStage(int stage) {
    return stage == 1 || stage == 2 ? stage : 3;
}

int GameConfig::GetPairOnStage(int stage, int highestStage) {
    highestStage = std::max(highestStage, 0);
    GameLog::LogI(engine::Format("[pair] get highest:{0}", highestStage));
    if (const auto* list = PairsFor(highestStage); list && !list->array.empty()) {
        // Assumes that the last entry has the highest stage, and lets it stand for all beyond.
        // With stages 1, 2 and 5 paired with 4, 3 and 2, stage 8 gives 2 and stage 2 gives 3.
        if (stage >= list->array.back().stage) return list->array.back().pair;
        const auto entry = std::ranges::find(list->array, stage, &PairOnStage::stage);
        if (entry != list->array.end()) return entry->pair;
    }
    // Reached when no list is usable or a stage falls in a gap, such as stage 3 above. Stage 1
    // gives 3, stage 2 gives 2 and the rest 1.
    return stage == 1 || stage == 2 ? 4 - stage : 1;
}

const NumbersPerStage& GameConfig::GetNumbersPerStage(std::string_view key) {
    return ValidOrDefault<NumbersPerStage>(key);
}

const SupportStageClassicUser* GameConfig::GetSupportClassicUser() {
    return Remote::GetValue<SupportStageClassic>(SUPPORT_STAGE_CLASSIC)
        .GetSupportStageClassicUser(Server::GameServer::GetUDID(), ServicesLink::Get().UserPseudoId());
}

bool GameConfig::IsReviveEnabled() {
    return Revive().IsEnable();
}

int GameConfig::GetReviveFreeContinue() {
    return Revive().GetFreeContinue();
}

std::vector<GamePlay> GameConfig::GetReviveDesiredModes() {
    return Revive().GetDesiredModes();
}

int GameConfig::GetConditionToUnlockJourney() {
    // A negative setting, including the -1 of an unknown key, counts as 0.
    return std::max(Remote::GetInt(CONDITION_UNLOCK_JOURNEY), 0);
}

// Set by ApplyAddRowPacing after a successful fetch; before that it is whatever Defines holds.
int GameConfig::GetTimeBetweenToAddRow() {
    return Defines::Ins().TimePacingAddRow;
}

// The remote switch matters only to the listed reasons: "retry from lose dc" needs it on, while an
// unlisted reason is allowed either way. The match is exact, so a reworded reason at a call site
// escapes the switch.
bool GameConfig::IsEnableUnexpectedAds(std::string_view reason) {
    return Remote::GetBool(ENABLE_UNEXPECTED_ADS) ||
           std::ranges::find(UNEXPECTED_AD_REASONS, reason) == UNEXPECTED_AD_REASONS.end();
}

std::string GameConfig::GetSKANAdValueRanges() {
    const std::string ranges = Remote::GetString(S_K_A_N_AD_VALUE_RANGES);
    // Only an empty string brings in the built-in ranges; other text is passed on without being
    // checked.
    return ranges.empty() ? std::string(DEFAULT_AD_VALUE_RANGES) : ranges;
}

int GameConfig::GetFBAchievedLevel() {
    return PositiveOrDefault(F_B__ACHIEVED__LEVEL);
}

int GameConfig::GetFBInitiatedCheckout() {
    return PositiveOrDefault(F_B__INITIATED__CHECKOUT);
}

UnlockedAchievement GameConfig::GetFBUnlockedAchievement() {
    // Returned by value, so changes by the caller do not reach the cached record.
    return ValidOrDefault<UnlockedAchievement>(F_B__UNLOCKED__ACHIEVEMENT);
}

bool GameConfig::IsMustShowAdsToPlayPreDaily() {
    return Remote::GetBool(PLAY_PRE_DAILY_WITH_R_V);
}

int GameConfig::GetPerRandomLevelManualJourney() {
    // Passed on without limits, so a negative or large setting reaches the caller as it is.
    return Remote::GetInt(PER_LEVEL_MANUAL_JOURNEY);
}

int GameConfig::GetPerRandomLevelManualDaily() {
    return Remote::GetInt(PER_LEVEL_MANUAL_DAILY);
}

int GameConfig::GetTimeWaitShowInter() {
    // Negative spacings are replaced by the table's, but 0 is accepted.
    return Remote::GetUnsignedInt(TIME_WAIT_TO_SHOW_INTERSTITIAL);
}

int GameConfig::GetTimeWaitFirstInter() {
    return Remote::GetUnsignedInt(WAITING_TIME_FOR_FIRST_INTERS);
}

bool GameConfig::IsShowSplashAd() {
    return Remote::GetBool(SPLASH_ADS_ENABLED);
}

bool GameConfig::InAppAdsEnabled() {
    return Remote::GetBool(ENABLE_IN_APP_ADS);
}

bool GameConfig::GetUseAPS() {
    return Remote::GetBool(USE_A_P_S);
}

bool GameConfig::GetUseApsVideo() {
    return Remote::GetBool(USE_A_P_S_VIDEO);
}

bool GameConfig::GetUseApsRV() {
    return Remote::GetBool(USE_A_P_S_RV);
}

std::string GameConfig::GetCustomSegment() {
    return Remote::GetString(CUSTOM_SEGMENT);
}

bool GameConfig::GetFakeReviewConfig() {
    return Remote::GetBool(FAKE_REVIEW);
}

}  // namespace Kavrin

/*
 * Gathers event parameters from the game's singletons and passes them to Firebase, with Send as
 * the common way out. Level ends share EndLevel, leaderboard events share SendLeaderboardEvent,
 * which puts the common parameters first and writes a log line, and profile events share
 * SendProfile. Values are read at the moment of the call, so level functions must run before the
 * profile or the current event moves on to another level.
 */
#include "services/analytics/tracking_utils.h"

#include "core/log/game_log.h"
#include "data/content/journey.h"
#include "data/content/language_defines.h"
#include "data/content/theme_data_so.h"
#include "data/records/special_event_profiler.h"
#include "data/records/theme_profile_data.h"
#include "data/records/user_profile_data.h"
#include "engine/base/clock.h"
#include "engine/base/globals.h"
#include "engine/locale/localization.h"
#include "game/flow/game_manager.h"
#include "platform/device.h"
#include "platform/games/games_service.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"
#include "services/support/internet_connection_watcher.h"

namespace TrackingUtils {
namespace {

using engine::Format;
using Kavrin::UserProfileData;
using platform::EventParameters;
namespace Names = TrackingDefines;

// Keeps the numbers of special events apart from those of journeys.
constexpr int EVENT_MODE_OFFSET = 100;

// leading is taken by value so that it can be extended and moved on; own is copied in behind it,
// which keeps the shared parameters in front.
void Send(std::string_view name, EventParameters leading, const EventParameters& own = {}) {
    leading.insert(leading.end(), own.begin(), own.end());
    FirebaseAnalyticsController::LogEventParams(name, std::move(leading));
}

// Without a current journey "level_mode" is an empty text and the event is still sent. The level
// goes out as stored, while special events add 1 to theirs.
EventParameters JourneyLevelParameters() {
    const JourneyLevelData* journey = Journey::Ins().Current();
    return {{"level_mode", journey ? journey->GetTitleForTracking() : ""},
            {"level", UserProfileData::Ins().journeyLevelToPlay}};
}

// Wins and losses both go on to the checkout tracker, with "level_end" as the triggering event.
void EndLevel(EventParameters level, const EventParameters& result) {
    Send(Names::LEVEL_END, std::move(level), result);
    Sorbel::AdsManager::TrackInitiatedCheckoutFB(Names::LEVEL_END);
}

// The counters are taken from JourneyTrackingData as they stand, so this has to run before they
// are cleared for another attempt. success is text and is sent in the caller's spelling.
void EndJourneyLevel(std::string_view success) {
    const UserProfileData& profile = UserProfileData::Ins();
    const GameplayTrackingData& counters = profile.JourneyTrackingData;
    EndLevel(JourneyLevelParameters(),
             {{"success", success},
              {"current_stage", profile.GetStage(GameManager::Ins().CurrenGameMode)},
              {"pair_matched", counters.PairMatched},
              {"hint_used", counters.HintUsed},
              {"addrow_left", counters.AddRowLeft},
              {"time_taken", counters.TimeTaken}});
}

// "3/5/2026 1:07:09 PM UTC" in English and in Arabic, "05/03/2026 13:07:09 UTC" in French.
std::string Timestamp() {
    // The language decides the layout alone; the time is UTC whatever the language, which is why
    // the suffix can be fixed.
    const engine::Culture culture =
        LanguageDefines::DateCultureOf(engine::Global<engine::Localization>().Language());
    return culture.DateAndTime(engine::Service<engine::Clock>().UtcNow()) + " UTC";
}

std::string_view ResultText(bool success) {
    return success ? "success" : "fail";
}

// Appends to its own copy. A failure with error "timeout" adds result "fail" and error_code
// "timeout"; an empty error adds just the result, so receivers must cope with a missing
// "error_code".
EventParameters WithResult(EventParameters parameters, bool success, std::string_view error) {
    parameters.emplace_back("result", ResultText(success));
    if (!error.empty()) parameters.emplace_back("error_code", error);
    return parameters;
}

// The pattern's first three places are the event's name, the user and the device.
void SendLeaderboardEvent(std::string_view name, const EventParameters& own, std::string_view logPattern,
                          const auto&... logValues) {
    // logValues start at place 3: SendResult passes result, timestamp and error for {3}, {4} and
    // {5}. A timestamp among them was made before this call, so the logged one can be slightly
    // earlier than the one sent.
    Send(name, GetCommonParamValues(), own);
    GameLog::LogC("[@Jorn - Tracking]: " +
                  Format(logPattern, name, GetUserId(), GetDeviceId(), logValues...));
}

// own reaches the event but not the log line, which shows the outcome, the time and the error.
void SendResult(std::string_view name, EventParameters own, bool success, std::string_view error) {
    SendLeaderboardEvent(name, WithResult(std::move(own), success, error),
                         "{0} with [{1}, {2}, \n{3}, \n{4}] \n{5}", ResultText(success), Timestamp(), error);
}

void SendProfile(std::string_view name) {
    const UserProfileData& profile = UserProfileData::Ins();
    // Read once, so the event and the log line show the same all-time score.
    const int bestScore = profile.Score.at(static_cast<size_t>(ScoreType::AllTime));
    Send(name, {{"highest_score", bestScore},
                {"highest_stage", profile.HighestClassicStage},
                {"gem_badge", profile.NumberOfGemsCollected},
                {"block_badge", profile.NumberOfBlocksRemoved},
                {"daily_badge", profile.NumberOfDaysCompletedDailyChallenges}});
    GameLog::LogC(
        Format("[@Jorn - Tracking]: {0} with [highest_score = {1}, highest_stage = {2}, \n"
               "gems = {3}, blocks = {4}, daily_challenges = {5}]",
               name, bestScore, profile.HighestClassicStage, profile.NumberOfGemsCollected,
               profile.NumberOfBlocksRemoved, profile.NumberOfDaysCompletedDailyChallenges));
}

}  // namespace

// Adds the network state behind the level parameters; the start of a special-event level is sent
// without it.
void StartJourney() {
    Send(Names::LEVEL_START, JourneyLevelParameters(), {InternetParameter()});
}

void WinJourney() {
    EndJourneyLevel("true");
}

void LoseJourney() {
    EndJourneyLevel("false");
}

void StartEvent() {
    Send(Names::LEVEL_START, EventLevelParameters());
}

// Special events report the outcome alone, without the hint, pair and time counters of a journey
// level.
void WinEvent() {
    EndLevel(EventLevelParameters(), {{"success", "True"}});
}

void LoseEvent() {
    EndLevel(EventLevelParameters(), {{"success", "False"}});
}

void SelectTheme() {
    const auto* theme = Kavrin::ThemeProfileData::Ins().GetCurrentThemeData();
    // With no theme data the name is just "theme_" and the event is still sent.
    const std::string name = "theme_" + (theme ? theme->LowerCaseName() : "");
    Send(Names::THEME_SELECT, {{"name", name}});
    GameLog::LogC(Format("[@Jorn]: Tracked event {0} with param {1}", Names::THEME_SELECT, name));
}

void OpenPopupTheme() {
    Send(Names::THEME_POPUP_OPEN, {});
}

void ClosePopupTheme() {
    Send(Names::THEME_POPUP_CLOSE, {});
}

// Built anew for each event, so the timestamp is the time of sending. Callers append their own
// parameters after these three.
EventParameters GetCommonParamValues() {
    return {{"user_id", GetUserId()}, {"device_id", GetDeviceId()}, {"timestamp", Timestamp()}};
}

std::string GetUserId() {
    return engine::Service<platform::GamesService>().PlayerId();
}

// The value is the device's model, so two devices of the same model send the same text.
std::string GetDeviceId() {
    return engine::Service<platform::Device>().Facts().model;
}

void TrackViewedLeaderboard() {
    SendLeaderboardEvent(Names::LEADERBOARD_VIEWED, {}, "{0} with [{1}, {2}, {3}]", Timestamp());
}

// One event name serves both outcomes. The parameters run leaderboard_type, score_value, result
// and, for a non-empty error, error_code.
void TrackSubmitScore(std::string_view leaderboardType, std::int64_t score, bool success,
                      std::string_view error) {
    SendLeaderboardEvent(
        Names::LEADERBOARD_SUBMIT_SCORE,
        WithResult({{"leaderboard_type", leaderboardType}, {"score_value", score}}, success, error),
        "{0} with [{1}, {2}, \n{3}, {4}, {5}, \n{6}] \n{7}", leaderboardType, score, ResultText(success),
        Timestamp(), error);
}

void TrackSyncStart(std::string_view leaderboardType) {
    SendLeaderboardEvent(Names::LEADERBOARD_SYNC_START, {{"leaderboard_type", leaderboardType}},
                         "{0} with [{1}, {2}, \n{3} \n{4}]", leaderboardType, Timestamp());
}

// success picks the event name and also fills "result", so the two agree.
void TrackSyncResult(std::string_view leaderboardType, bool success, std::string_view error) {
    SendResult(success ? Names::LEADERBOARD_SYNC_SUCCESS : Names::LEADERBOARD_SYNC_FAIL,
               {{"leaderboard_type", leaderboardType}}, success, error);
}

// A login belongs to no single leaderboard, so the list of own parameters starts empty.
void TrackLoginResult(bool success, std::string_view error) {
    SendResult(success ? Names::LEADERBOARD_LOGIN_SUCCESS : Names::LEADERBOARD_LOGIN_FAIL, {}, success,
               error);
}

// The code is a parameter of its own here and bypasses WithResult, so there is no "result".
void TrackLeaderboardError(std::string_view errorCode) {
    SendLeaderboardEvent(Names::LEADERBOARD_ERROR, {{"error_code", errorCode}},
                         "{0} with [{1}, {2}, \n{3}] \n{4}", Timestamp(), errorCode);
}

void TrackUserProfileSetUp() {
    SendProfile(Names::USER_PROFILE_SET_UP);
}

void TrackUserProfileUpdate() {
    SendProfile(Names::USER_PROFILE_UPDATE);
}

// Sent as the text "True" or "False", not as a boolean.
platform::EventParameter InternetParameter() {
    return {"parameter_internet", InternetConnectionWatcher::IsWifiEnabled() ? "True" : "False"};
}

// Both numbers are shifted: event index 2 with CurLevelPlaying 4 gives level_mode 102 and level 5.
// Journeys send a title as "level_mode", so the parameter holds text for them and a number here.
EventParameters EventLevelParameters() {
    const Kavrin::SpecialEventProfiler& event = Kavrin::SpecialEventProfiler::Ins();
    return {{"level_mode", event.GetIndexCurSpecialEvent() + EVENT_MODE_OFFSET},
            {"level", event.CurLevelPlaying + 1}};
}

}  // namespace TrackingUtils

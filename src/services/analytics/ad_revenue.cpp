/*
 * Turns the earnings of an impression into analytics events, an attribution report and a lifetime
 * total held as text in the preferences. ReportMediated raises the total first, because the event
 * parameters built next include it, and at the end passes the new total to SocialSignals.
 * ReportAdditional sends a single event. Both add the player's level through AppendLevel, which
 * gives up quietly when the level can't be told.
 */
#include "services/analytics/ad_revenue.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/log/game_log.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "engine/base/globals.h"
#include "game/flow/game_manager.h"
#include "platform/ads/impression_data.h"
#include "platform/analytics/attribution.h"
#include "platform/preferences.h"
#include "screens/registry/c_screen.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/social_signals.h"
#include "services/analytics/tracking_utils.h"
#include "services/startup/firebase_manager.h"

namespace AdRevenue {
namespace {

using platform::EventParameters;

// The total is stored under this key, so changing it would make existing installations start again
// from 0.
constexpr std::string_view LIFETIME_KEY = "lifetime_revenue";
constexpr std::string_view MEDIATION = "ironSource";
// Turns dollars into millionths for "valuemicros": 0.0125 becomes 12500.
constexpr double MICROS = 1'000'000;

// Where in the game the player was.
EventParameters LevelParameters() {
    const CScreen* screen = CScreen::getCurrentScreen();
    // Caught in AppendLevel, so the revenue event still goes out.
    if (!screen) throw std::runtime_error("no screen is showing");
    // The portal screen counts as "Others" only while no game is being played; otherwise the last
    // game mode decides, as on the other screens. A level of -1 marks modes that report no level
    // number.
    if (screen->SType() == ScreenType::PortalScreen && !GameManager::Ins().IsGamePlaying) {
        return {{"level_mode", "Others"}, {"level", -1}};
    }
    const Kavrin::UserProfileData& profile = Kavrin::UserProfileData::Ins();
    switch (profile.lastGamePlay) {
        case GamePlay::Journey:
            // The event index is sent one higher, so 0 is reported as 1, while the level goes out
            // as stored.
            return {{"level_mode", profile.currentJourneyEvent + 1}, {"level", profile.journeyLevelToPlay}};
        case GamePlay::SpecialEvent: return TrackingUtils::EventLevelParameters();
        case GamePlay::Daily: return {{"level_mode", "Daily"}, {"level", -1}};
        default: return {{"level_mode", "Classic"}, {"level", -1}};
    }
}

// The revenue matters more than the level, so the event goes without a level that cannot be told.
void AppendLevel(EventParameters& parameters) {
    try {
        // LevelParameters returns its complete list before anything is moved, so a failure leaves
        // the parameters as they were, without a mode that lacks its level.
        std::ranges::move(LevelParameters(), std::back_inserter(parameters));
    } catch (const std::exception& failure) {
        GameLog::LogI(std::string("ImpressionSuccessEvent:") + failure.what());
    }
}

EventParameters RevenueParameters(const platform::ImpressionData& impression, double revenue) {
    EventParameters parameters{
        {"mediation_type", MEDIATION},
        {"ad_unit_name", impression.mediationAdUnitName},
        {"ad_unit_id", impression.mediationAdUnitId},
        {"ad_unit", impression.adUnit},
        {"ad_network", impression.adNetwork},
        {"country", impression.country},
        {"instance_name", impression.instanceName},
        {"instance_id", impression.instanceId},
        {"placement", impression.placement},
        {"precision", impression.precision},
        {"ab", impression.ab},
        {"encrypted_cpm", impression.encryptedCPM},
        {"segment_name", impression.segmentName},
        {"lifetime_revenue", Lifetime()},
        {"conversion_value", impression.conversionValue.value_or(0)},
        {"valuemicros", revenue * MICROS},
    };
    const Sorbel::AdsManager& ads = Sorbel::AdsManager::Ins();
    // Only these two ad units get "param_placement", taken from the reason AdsManager holds at
    // this moment. The network's own placement is sent separately as "placement".
    if (impression.adUnit == "interstitial") parameters.emplace_back("param_placement", ads.m_InterReason);
    if (impression.adUnit == "rewarded_video") parameters.emplace_back("param_placement", ads.m_RewardReason);
    AppendLevel(parameters);
    // Parameters built before Firebase is initialised carry the amount only as "valuemicros".
    if (Sorbel::FirebaseManager::IsInitialised()) {
        parameters.emplace_back("value", revenue);
        parameters.emplace_back("currency", "USD");
    }
    return parameters;
}

}  // namespace

void ReportMediated(const platform::ImpressionData& impression) {
    // An impression without a revenue figure counts as 0: the total stays the same, but the events
    // are still sent.
    const double revenue = impression.revenue.value_or(0);
    AddToLifetime(revenue);
    FirebaseAnalyticsController::LogEventParams("ad_revenue_sdk", RevenueParameters(impression, revenue));
    // The same names carry other fields here than in the event above: "ad_unit_name" is the
    // instance name and not the mediation unit's name, and the ad unit goes out as "ad_format".
    FirebaseAnalyticsController::LogEventParams("ad_impression", {{"ad_platform", MEDIATION},
                                                                  {"ad_source", impression.adNetwork},
                                                                  {"ad_unit_name", impression.instanceName},
                                                                  {"ad_format", impression.adUnit},
                                                                  {"currency", "USD"},
                                                                  {"value", revenue}});
    engine::Service<platform::Attribution>().TrackAdRevenue(
        {"ironsource_sdk", revenue, "USD", impression.adNetwork, impression.adUnit, impression.instanceName});
    SocialSignals::TrackUnlockedAchievement(Lifetime());
}

void ReportAdditional(const Additional& impression) {
    // The amount is sent both as "value" and in millionths, whatever the state of Firebase, and no
    // "param_placement" is added.
    EventParameters parameters{
        {"mediation_type", MEDIATION},
        {"ad_unit", impression.unit},
        {"ad_network", impression.network},
        {"adFormat", impression.format},
        {"country", impression.country},
        {"instance_id", impression.instanceId},
        {"valuemicros", impression.revenue * MICROS},
        {"value", impression.revenue},
        {"currency", "USD"},
    };
    AppendLevel(parameters);
    FirebaseAnalyticsController::LogEventParams("ad_revenue_addition", std::move(parameters));
}

double Lifetime() {
    const std::string text = engine::Service<platform::Preferences>().GetString(LIFETIME_KEY, "0");
    double total = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a finite number, or the total is taken as 0: "12.5" gives 12.5, while
    // "12.5x" and "inf" give 0. std::from_chars ignores the locale, so a decimal comma in the
    // device settings doesn't matter.
    if (std::from_chars(text.data(), end, total).ptr != end || !std::isfinite(total)) total = 0;
    GameLog::LogC(engine::Format("[FB-tracking]: local Lifetime revenue = {0}", total));
    return total;
}

void AddToLifetime(double value) {
    const double total = Lifetime() + value;
    // fmt writes the shortest text that reads back as the same double, so storing and reading the
    // total again and again adds no rounding error of its own.
    engine::Service<platform::Preferences>().SetString(LIFETIME_KEY, fmt::format("{}", total));
    GameLog::LogC(
        engine::Format("[FB-tracking]: increased local Lifetime revenue by {0} => {1}", value, total));
}

}  // namespace AdRevenue

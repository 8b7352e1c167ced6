#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/analytics/analytics.h"
#include "services/ads/ads_type.h"

namespace platform {
struct ImpressionData;
}

/// The single funnel for analytics events and crash-report lines. Events sent before the service is ready
/// wait, and leave in order with the first event sent after; lines and exceptions sent before are dropped.
///
///     FirebaseAnalyticsController::LogEventParams("finish_stage", {{"stage", 3}, {"add_row_left", 2}});
class FirebaseAnalyticsController {
public:
    using AdsType = ::AdsType;

    static constexpr std::string_view interAdView = "InterAdView";
    static constexpr std::string_view rewardAdView = "RewardAdView";
    static constexpr std::string_view adClicks = "AdClicks";

    static void LogEvent(std::string_view name);
    static void LogEventParams(std::string_view name, platform::EventParameters parameters);
    static void CheckSendTrackingInQueue();
    static void SetUserProperty(std::string_view name, std::string_view value);

    static void LogCrashEvent(std::string_view text);
    static void LogException(const std::exception& exception);

    /// Handles one impression-revenue report of the mediation client; null is ignored.
    static void ImpressionSuccessEvent(const platform::ImpressionData* impression);
    /// The lifetime ad revenue of this installation, in US dollars.
    static void IncreaseLTRevenue(double value);
    static double GetLTRevenue();

    // Hooks that no event hangs on at present.
    static void TrackAdsShow(AdsType /*type*/) {}
    static void TrackAdsComplete(AdsType /*type*/, std::string_view /*reason*/) {}
    static void TrackLimitedEvent(std::string_view /*name*/,
                                  const platform::EventParameters& /*parameters*/ = {}) {}

    /// "levelMode" becomes "level_mode".
    static std::string FormatParameter(std::string_view text);
    static void ReportExampleEvent(int number, std::string_view text);
};

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/analytics/analytics.h"

/// Builders of the events that several places send.
namespace TrackingUtils {

/// "level_start" and "level_end" of the journey or special-event level being played.
void StartJourney();
void WinJourney();
void LoseJourney();
void StartEvent();
void WinEvent();
void LoseEvent();

void SelectTheme();
void OpenPopupTheme();
void ClosePopupTheme();

/// "user_id", "device_id" and "timestamp", which lead every leaderboard event.
platform::EventParameters GetCommonParamValues();
std::string GetUserId();
std::string GetDeviceId();

void TrackViewedLeaderboard();
void TrackSubmitScore(std::string_view leaderboardType, std::int64_t score, bool success,
                      std::string_view error);
void TrackSyncStart(std::string_view leaderboardType);
void TrackSyncResult(std::string_view leaderboardType, bool success, std::string_view error);
void TrackLoginResult(bool success, std::string_view error);
void TrackLeaderboardError(std::string_view errorCode);

void TrackUserProfileSetUp();
void TrackUserProfileUpdate();

/// "parameter_internet": "True" when the device reports a network, else "False".
platform::EventParameter InternetParameter();
/// "level_mode" and "level" of the special-event level being played.
platform::EventParameters EventLevelParameters();

}  // namespace TrackingUtils

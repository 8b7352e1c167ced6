/*
 * Sends two app events whose "already fired" flags live in the user profile. Each tracker compares
 * the hours since FirstTimeLogin with a limit from GameConfig, returns if its flag is set or a
 * condition fails, and otherwise logs and hands over to Fire.
 */
#include "services/analytics/social_signals.h"

#include "core/log/game_log.h"
#include "core/time/time_utils.h"
#include "data/config/game_config.h"
#include "data/records/user_profile_data.h"
#include "engine/base/globals.h"
#include "platform/analytics/social_network.h"
#include "services/analytics/tracking_defines.h"

namespace SocialSignals {
namespace {

using Kavrin::GameConfig;
using Kavrin::UserProfileData;

double HoursSinceFirstStart() {
    return (Kavrin::TimeUtils::GetCurrentTime() - UserProfileData::Ins().FirstTimeLogin).TotalHours();
}

// firedFlag refers to a field inside the profile, so it has to be set before Save for the mark to
// be written with it.
void Fire(std::string_view event, bool& firedFlag) {
    engine::Service<platform::SocialNetwork>().LogAppEvent(event);
    firedFlag = true;
    UserProfileData::Ins().Save();
}

}  // namespace

void TrackInitiatedCheckout(std::string_view triggeringEvent) {
    bool& fired = UserProfileData::Ins().FBTrackingFlags.FB_InitiateCheckoutTriggered;
    const double hours = HoursSinceFirstStart();
    const int limit = GameConfig::GetFBInitiatedCheckout();
    // The limit itself still counts: with a limit of 24, 24.0 hours fires and 24.5 does not.
    if (fired || hours > limit) return;
    GameLog::LogC(engine::Format("[FB-tracking]: firing {0} @ {1} <= {2} from {3}",
                                 TrackingDefines::FB_INITIATED_CHECKOUT, hours, limit, triggeringEvent));
    Fire(TrackingDefines::FB_INITIATED_CHECKOUT, fired);
}

void TrackUnlockedAchievement(double lifetimeRevenue) {
    bool& fired = UserProfileData::Ins().FBTrackingFlags.FB_UnlockedAchievementTriggered;
    const double hours = HoursSinceFirstStart();
    const Kavrin::UnlockedAchievement threshold = GameConfig::GetFBUnlockedAchievement();
    // With a time of 48 and a value of 0.5, revenue 0.5 at hour 10 fires. Revenue 0.4 returns with
    // the flag unset, so a later call can still succeed.
    if (fired || hours > threshold.time || lifetimeRevenue < threshold.value) return;
    GameLog::LogC(engine::Format("[FB-tracking]: Track {0} @ {1}$ in {2} hours",
                                 TrackingDefines::FB_UNLOCKED_ACHIEVEMENT, lifetimeRevenue, hours));
    Fire(TrackingDefines::FB_UNLOCKED_ACHIEVEMENT, fired);
}

}  // namespace SocialSignals

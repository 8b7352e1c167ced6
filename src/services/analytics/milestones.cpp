/*
 * Reports finished classic stages and journey levels to Firebase and, where AdjustEventMapSO has a
 * token for the event name, to attribution. Names are built from a TrackingDefines prefix and the
 * numbers, and a name without a token ends in the log. Classic milestones are noted in the profile
 * once sent; journey milestones are not, so a repeated win sends them again.
 */
#include "services/analytics/milestones.h"

#include "core/log/game_log.h"
#include "data/records/user_profile_data.h"
#include "engine/base/globals.h"
#include "platform/analytics/attribution.h"
#include "services/analytics/adjust_event_map_so.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"

namespace Milestones {
namespace {

using engine::Format;
using Kavrin::UserProfileData;

bool Contains(const std::vector<int>& stages, int stage) {
    return std::ranges::find(stages, stage) != stages.end();
}

void LogMissingToken(std::string_view name) {
    GameLog::LogC(Format("[@Jorn - Adjust]: Can't track {0} with token = null", name));
}

void SendStageValue(int stage) {
    // The "and_" name is for the log; the token is looked up under the plain constant.
    const std::string name = Format("and_{0}", TrackingDefines::COMPLETE_STAGE_VALUE);
    const std::string token = AdjustEventMapSO::Ins().GetAndroidToken(TrackingDefines::COMPLETE_STAGE_VALUE);
    if (token.empty()) {
        LogMissingToken(name);
        return;
    }
    engine::Service<platform::Attribution>().TrackEvent({token, {{"value", std::to_string(stage)}}});
    GameLog::LogC(Format("[@Jorn - Adjust]: Tracking {0} - {1} with value = {2}", name, token, stage));
}

}  // namespace

void TrackClassicStage(int stage) {
    GameplayTrackingData& tracking = UserProfileData::Ins().ClassicTrackingData;
    if (Contains(tracking.StageToTrack, stage) && !Contains(tracking.TrackedStages, stage)) {
        // Stage 5 gives "complete_stage_5", the name that both Firebase and the token lookup
        // receive.
        const std::string name = Format("{0}_{1}", TrackingDefines::COMPLETE_STAGE, stage);
        FirebaseAnalyticsController::LogEvent(name);
        // The stage is noted after a token was found. Without one it stays open, and the next
        // clear logs the Firebase event again.
        if (SendAttribution(name)) {
            tracking.TrackedStages.push_back(stage);
            UserProfileData::Ins().Save();
        }
    }
    // Runs outside the milestone test, so a replayed or ordinary stage 7 still sends value "7".
    SendStageValue(stage);
}

void TrackJourneyLevel(int level, int journey) {
    if (!UserProfileData::Ins().JourneyTrackingData.IsJourneyMilestone(level, journey)) return;
    // Level comes first: level 3 of journey 2 gives "complete_level_3_2".
    const std::string name = Format("{0}_{1}_{2}", TrackingDefines::COMPLETE_LEVEL, level, journey);
    FirebaseAnalyticsController::LogEvent(name);
    SendAttribution(name);
}

bool SendAttribution(std::string_view eventName) {
    const std::string token = AdjustEventMapSO::Ins().GetAndroidToken(eventName);
    if (token.empty()) {
        LogMissingToken(eventName);
        return false;
    }
    engine::Service<platform::Attribution>().TrackEvent({token, {}});
    GameLog::LogC(Format("[@Jorn - Adjust]: Tracking {0} - {1}", eventName, token));
    return true;
}

}  // namespace Milestones

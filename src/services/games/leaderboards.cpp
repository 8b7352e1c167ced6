/*
 * Sends scores to the games service and tracks each report in analytics. Both public score calls
 * go through the private ReportScore, differing only in the sync flag, while the stage report has
 * its own path. The service answers through a callback.
 */
#include "services/games/leaderboards.h"

#include "core/log/game_log.h"
#include "data/defines.h"
#include "data/records/user_profile_data.h"
#include "engine/base/globals.h"
#include "platform/games/games_service.h"
#include "services/analytics/tracking_utils.h"

namespace Leaderboards {
namespace {

void ReportScore(std::int64_t score, bool isSync) {
    TrackingUtils::TrackSyncStart("score");
    // The callback captures its values by copy, since it may run after this function has returned.
    engine::Service<platform::GamesService>().ReportScore(
        HIGHEST_SCORE, score, [score, isSync](bool success) {
            const std::string_view error = success ? "" : "score submit failed";
            TrackingUtils::TrackSyncResult("score", success, error);
            TrackingUtils::TrackSubmitScore("score", score, success, error);
            // A failure raises this event on top of the two above, which carry the same error
            // text.
            if (!success) TrackingUtils::TrackLeaderboardError(error);
            if (success && isSync) Kavrin::Defines::Ins().UpdatedHighestScoreAtStart = true;
        });
}

}  // namespace

void ReportBestScore(std::int64_t score) {
    ReportScore(score, false);
}

void ReportHighestStage(int stage) {
    TrackingUtils::TrackSyncStart("stage");
    engine::Service<platform::GamesService>().ReportScore(HIGHEST_STAGE, stage, [stage](bool success) {
        TrackingUtils::TrackSubmitScore("stage", stage, success, "");
        // The outcome events get an empty error even on failure; the error text goes only into the
        // event below.
        TrackingUtils::TrackSyncResult("stage", success, "");
        if (!success) TrackingUtils::TrackLeaderboardError("GPGS - API Error.");
    });
}

void SyncBestScore() {
    GameLog::LogC("[@Jorn - ORL-5297]: Start synchronizing score to leaderboard. ");
    ReportScore(Kavrin::UserProfileData::Ins().Score.at(static_cast<size_t>(ScoreType::AllTime)), true);
}

}  // namespace Leaderboards

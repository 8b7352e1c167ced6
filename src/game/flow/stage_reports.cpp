/*
 * Turns the end of a stage or level into profile records, streaks, achievements, leaderboard
 * entries and analytics events. A record is raised only when it is beaten, so its event goes out
 * once for each new high. Scores and counters are read as they stand, so the caller brings them up
 * to date first. Some functions reset the counters once they are sent, which makes the order of
 * the calls matter.
 */
#include "game/flow/stage_reports.h"

#include "data/records/daily_challenge_save.h"
#include "game/flow/flow_shorthands.h"
#include "game/flow/global_info.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/milestones.h"
#include "services/analytics/tracking_defines.h"
#include "services/analytics/tracking_utils.h"
#include "services/games/achievements.h"
#include "services/games/leaderboards.h"

using flow::Profile;
using Analytics = FirebaseAnalyticsController;

namespace {

constexpr int NO_HINT_STREAK_LENGTH = 3;
constexpr int STAGE_STREAK_LENGTH = 5;
constexpr int CLASSIC_ACHIEVEMENT_STAGE = 3;

// STREAK_EARNED ends the counting, and it is tested first so that an earned streak is not counted
// up. With a length of 3, a streak of 1 becomes 2 and stops there; the next call makes it 3,
// unlocks the achievement and stores the mark.
void ExtendStreak(int& streak, int length, std::string_view achievement) {
    if (streak == flow::STREAK_EARNED || ++streak != length) return;
    Achievements::Unlock(achievement);
    streak = flow::STREAK_EARNED;
}

}  // namespace

namespace StageReports {

void StageCleared(int stage) {
    auto& profile = Profile();
    // One record serves all modes. Clearing stage 4 again with 4 on record sends nothing.
    if (profile.HighestGameplayStage < stage) {
        profile.HighestGameplayStage = stage;
        Analytics::LogEventParams(TrackingDefines::HIGHEST_STAGE, {{"value", stage}});
    }
    ExtendStreak(profile.ConsecutiveStagesWinWithoutHint, NO_HINT_STREAK_LENGTH,
                 Achievements::NO_HINT_STREAK);
    ExtendStreak(profile.ConsecutiveStagesWin, STAGE_STREAK_LENGTH, Achievements::STAGE_STREAK);
    // Sends the live number of add-rows, so the call must come before they are set back for the
    // next stage.
    Analytics::LogEventParams(TrackingDefines::FINISH_STAGE,
                              {{"stage", stage}, {"add_row_left", GlobalInfo::Info().NumAdds}});
}

// Reports a success in every case, so it is meant for a cleared stage and not for a lost game. The
// counters stay as they are until ClassicStageStarted resets them.
void ClassicStageEnded(int stage) {
    const GameplayTrackingData& tracking = Profile().ClassicTrackingData;
    Analytics::LogEventParams(TrackingDefines::CLASSIC_END,
                              {{"current_stage", stage},
                               {"success", "true"},
                               {"pair_matched", tracking.PairMatched},
                               {"current_score", GlobalInfo::Info().ClassicCurrentScore},
                               {"hint_used", tracking.HintUsed},
                               {"addrow_left", tracking.AddRowLeft},
                               {"time_taken", tracking.TimeTaken}});
    Milestones::TrackClassicStage(stage);
}

void DailyStageEnded(int stage) {
    Analytics::LogEventParams(
        TrackingDefines::COMPLETE_STAGE,
        {{"param_placement", stage}, {"value", GlobalInfo::Info().ScoreModeCurrentScore}});
}

void ClassicStageStarted(int stage) {
    auto& profile = Profile();
    if (profile.HighestClassicStage < stage) {
        profile.HighestClassicStage = stage;
        Leaderboards::ReportHighestStage(stage);
        TrackingUtils::TrackUserProfileUpdate();
    }
    // `stage` is the one that begins, so the achievement for stage 3 comes when stage 4 starts.
    // Later stages call the unlock again.
    if (stage > CLASSIC_ACHIEVEMENT_STAGE) Achievements::Unlock(Achievements::CLASSIC_STAGE_3);
    Analytics::LogEventParams("classic_start", {{"current_stage", stage},
                                                {"current_score", GlobalInfo::Info().ClassicCurrentScore},
                                                TrackingUtils::InternetParameter()});
    // Done at the start of a stage, so the counters cover one stage at a time.
    profile.ClassicTrackingData.ResetData();
}

void DailyEnded(DailyChallengeData& day, int target, bool won) {
    // Taken by reference because the reset below changes the day's own record. Saving that record
    // is left to the caller.
    GameplayTrackingData& tracking = day.DailyTrackingData;
    Analytics::LogEventParams(TrackingDefines::DAILY_CHALLENGE_END,
                              {{"target_score", target},
                               {"success", won ? "true" : "false"},
                               {"current_stage", Profile().GetStage(GameMode::Score)},
                               {"current_score", GlobalInfo::Info().ScoreModeCurrentScore},
                               {"pair_matched", tracking.PairMatched},
                               {"hint_used", tracking.HintUsed},
                               {"addrow_left", tracking.AddRowLeft},
                               {"time_taken", tracking.TimeTaken}});
    tracking.ResetData();
}

void JourneyGemLevelWon() {
    auto& profile = Profile();
    // The current streak grows even when no record falls. With 4 current and 5 highest, a win
    // makes 5 and returns; the next win makes 6, which is stored and sent.
    if (++profile.CurrentJourneyWinStreak <= profile.HighestJourneyWinStreak) return;
    profile.HighestJourneyWinStreak = profile.CurrentJourneyWinStreak;
    Analytics::LogEventParams(TrackingDefines::JOURNEY_HIGHEST_WIN_STREAK,
                              {{"value", profile.HighestJourneyWinStreak}});
}

}  // namespace StageReports

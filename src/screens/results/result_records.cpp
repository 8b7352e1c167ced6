/*
 * Settles the records after a lost game. RecordLoss goes by the mode it is given: it breaks the
 * journey streak or ends the current day, then saves the stores. ClearSave asks GameManager for
 * the mode instead and resets only the progress that belongs to it.
 */
#include "screens/results/result_records.h"

#include "core/log/game_log.h"
#include "data/records/daily_challenge_save.h"
#include "data/records/journey_profile_data.h"
#include "data/records/special_event_profiler.h"
#include "data/records/user_profile_data.h"
#include "game/flow/game_manager.h"
#include "game/flow/global_info.h"
#include "game/flow/stage_reports.h"
#include "game/scene/game.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"

using Kavrin::JourneyProfileData;
using Kavrin::SpecialEventProfiler;
using Kavrin::UserProfileData;

namespace ResultRecords {
namespace {

void EndLostDay(DailyChallengeData& day) {
    auto& profile = UserProfileData::Ins();
    const UserInfo& counters = GlobalInfo::Info();
    const GameplayTrackingData& tracking = day.DailyTrackingData;
    const int target = profile.GetDailyTargetScore();
    // The day is marked as ended before it is reported. Nothing is stored here; RecordLoss saves
    // after this returns.
    day.IsEndGame = true;
    GameLog::LogI(
        engine::Format("Daily challenge lost: target {0}, stage {1}, score {2}, pairs {3}, hints {4}, "
                       "add-rows left {5}, {6} s",
                       target, profile.GetStage(GameMode::Score), counters.ScoreModeCurrentScore,
                       tracking.PairMatched, tracking.HintUsed, tracking.AddRowLeft, tracking.TimeTaken));
    StageReports::DailyEnded(day, target, false);
}

}  // namespace

void RecordLoss(GameMode mode, GamePlay gamePlay) {
    auto& profile = UserProfileData::Ins();
    // Independent of the branches below: a classic loss outside the daily challenge logs this
    // event and resets the streak as well.
    if (mode == GameMode::Classic) FirebaseAnalyticsController::LogEvent(TrackingDefines::CLASSIC_END);
    // A daily loss leaves the streak alone. It ends the day only if one is current and the mode is
    // Score; otherwise neither branch does anything.
    if (gamePlay != GamePlay::Daily) {
        profile.CurrentJourneyWinStreak = 0;
    } else if (const auto& day = Game::Ins().DailyChallengeDataCurrent; day && mode == GameMode::Score) {
        EndLostDay(*day);
    }
    // Saving follows the branches, so that the stored profile already has the reset streak.
    DailyChallengeSave::Ins().Save();
    profile.Save();
    SpecialEventProfiler::Ins().Save();
}

void ClearSave() {
    GameLog::LogI("Clear Save");
    GameManager& manager = GameManager::Ins();
    if (manager.IsDailyMode()) {
        if (const auto& day = Game::Ins().DailyChallengeDataCurrent) day->Reset();
    } else if (manager.IsEventMode()) {
        // The flag is saved at once, so that a restart of the app does not find the lost game
        // again.
        SpecialEventProfiler::Ins().IsNewGame = true;
        SpecialEventProfiler::Ins().Save();
    } else if (manager.IsJourneyMode()) {
        JourneyProfileData::Ins().IsNewGame = true;
        JourneyProfileData::Ins().Save();
    } else {
        manager.ResetGameParams();
    }
}

}  // namespace ResultRecords

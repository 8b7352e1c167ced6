/*
 * Advances three clocks each frame: one for the ad shown on adding a row, one for the time between
 * added rows, and the seconds of play kept in the tracking data.
 */
#include "presentation/hud/play_timers.h"

#include "core/log/game_log.h"
#include "data/records/journey_profile_data.h"
#include "data/records/user_profile_data.h"
#include "engine/base/frame_time.h"
#include "engine/layout/binding.h"
#include "game/flow/game_manager.h"
#include "presentation/tutorial/zo_tutorial_controller.h"

REGISTER_COMPONENT(PlayTimers);

// Points into the saved profile, so reading and writing share one choice. For other kinds of play
// it is null: reads give 0 and writes are dropped.
double* PlayTimers::AddRowClock() const {
    if (gamePlay == GamePlay::None) return &Kavrin::UserProfileData::Ins().TimeDistanceAddRow;
    if (gamePlay == GamePlay::Journey) return &Kavrin::JourneyProfileData::Ins().TimeDistanceAddRow;
    return nullptr;
}

double PlayTimers::TimeAddedRowTracking() const {
    const double* clock = AddRowClock();
    return clock ? *clock : 0;
}

void PlayTimers::SetTimeAddedRowTracking(double seconds) {
    if (double* clock = AddRowClock()) *clock = seconds;
}

void PlayTimers::OnUpdate() {
    const float delta = engine::Time().delta;
    // These two clocks come before the return below, so they also run while paused.
    currentTimerShowAddInter += delta;
    SetTimeAddedRowTracking(TimeAddedRowTracking() + delta);
    // A game that is over, won in its last pair's frame, takes no more time.
    if (isPause || ZoTutorialController::IsTutorialPlaying() || GameManager::Ins().IsEndGame) return;

    // Sixty steps add up to a hair under one second.
    constexpr float SECOND = 0.9999f;
    _elapsedSecond += delta;
    if (_elapsedSecond < SECOND) return;
    // A frame adds one second at most, however long it lasted.
    _elapsedSecond = 0;
    if (GameplayTrackingData* tracking = GameManager::Ins().TrackingData()) tracking->TimeTaken += 1;
}

void PlayTimers::ResetTimeTaken() {
    // Dropped too, so the new count starts with a full second.
    _elapsedSecond = 0;
    if (GameplayTrackingData* tracking = GameManager::Ins().TrackingData()) {
        tracking->TimeTaken = 0;
        GameLog::LogI(
            engine::Format("[Tracking] Reset the time taken: {0}", GameManager::Ins().GetGamePlay()));
    }
}

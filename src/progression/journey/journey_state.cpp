/*
 * Holds the rules by which the saved record passes from one journey to the next, without touching
 * the map. A move is ResetProgress followed by AdvanceJourney; after the last journey
 * EndAllJourneys closes the record instead. The time of the last move and the index of the current
 * journey are shared state by which several functions judge. Reconcile repairs the record on
 * arrival and must run before the map is built.
 */
#include "progression/journey/journey_state.h"

#include "core/log/game_log.h"
#include "core/time/time_utils.h"
#include "data/content/journey.h"
#include "data/defines.h"
#include "data/records/journey_profile_data.h"
#include "data/records/user_profile_data.h"
#include "services/games/achievements.h"

using Kavrin::Defines;
using Kavrin::UserProfileData;
using Kavrin::TimeUtils::GetCurrentTime;

namespace JourneyState {
namespace {

constexpr int REPEATED_MOVE_SECONDS = 60;

struct Achievement {
    int journeys;
    std::string_view id;
};
constexpr Achievement ACHIEVEMENTS[] = {
    {1, Achievements::JOURNEY_1}, {2, Achievements::JOURNEY_2}, {5, Achievements::JOURNEY_5}};

int64_t SecondsSinceLastMove() {
    return (GetCurrentTime().Ticks() - Defines::Ins().LastTimeUnlockJourney) /
           engine::TimeSpan::TICKS_PER_SECOND;
}

}  // namespace

void Reconcile() {
    auto& profile = UserProfileData::Ins();
    const bool exists = profile.currentJourneyEvent < Journey::Ins().GetCountJourney();
    const bool finished = profile.IsFinishCurrentJourney();
    const bool over = finished || profile.completedJourney || profile.IsOutOfTimeJourney();
    // Indices start at 0: with 3 journeys, index 3 points past the end and all count as completed.
    // An earlier all-completed mark stays only if the current journey is really over.
    profile.allJourneysCompleted = !exists || (profile.allJourneysCompleted && over);
    if (!finished || profile.allJourneysCompleted || !Defines::Ins().IsFirstGetIntoLobby) return;
    if (profile.IsNeedShowJourneyCompleted) return;  // counted already, and its time-out has taken over

    // The game was closed after the last win: perhaps before the win dialog marked the journey, or
    // before the last badge landed and was counted.
    if (!profile.completedJourney || !profile.ClickToCollectBadge) CountCompletedJourney();
    profile.completedJourney = true;
    profile.ClickToCollectBadge = true;
}

bool HasJustMoved() {
    const int64_t seconds = SecondsSinceLastMove();
    // True 59 seconds after a move, false at 60. A negative span, from a clock that was set back,
    // does not count as a recent move, or moves could stay blocked for long.
    return seconds >= 0 && seconds < REPEATED_MOVE_SECONDS;
}

void ResetProgress() {
    auto& profile = UserProfileData::Ins();
    profile.inProgress = false;
    profile.isLevelUpJourney = false;
    profile.completedJourney = false;
    profile.journeyLevelToPlay = 1;
    profile.currentGemSpriteIndex = 0;
    profile.currentBlockSpriteIndex = 0;
    profile.ClearAllMechanicTutShowed();
    ClearExitFlags();
}

void AdvanceJourney() {
    GameLog::LogI(engine::Format("timePassed = {0}", SecondsSinceLastMove()));
    Defines::Ins().LastTimeUnlockJourney = GetCurrentTime().Ticks();
    Defines::Ins().LastJourneyLevel = -1;

    auto& profile = UserProfileData::Ins();
    // Held at the last index: with 5 journeys, 3 becomes 4 and 4 stays 4.
    profile.currentJourneyEvent =
        std::min(profile.currentJourneyEvent + 1, Journey::Ins().GetCountJourney() - 1);
    profile.SetHasNewJourneyEvent();
    Kavrin::JourneyProfileData::Ins().IsNewGame = true;
    Kavrin::JourneyProfileData::Ins().Save();
}

void EndAllJourneys() {
    auto& profile = UserProfileData::Ins();
    // An unfinished journey with time left would count as open again, so its time ends here.
    if (!profile.IsFinishCurrentJourney() && !profile.IsOutOfTimeJourney()) {
        profile.currentJourneyEndTime = GetCurrentTime().AddSeconds(-1);
    }
    profile.inProgress = false;
    profile.isLevelUpJourney = false;
    profile.completedJourney = false;
    profile.isUnlockJourney = false;
    profile.SetHasNewJourneyEvent();
    profile.allJourneysCompleted = true;
    ClearExitFlags();
    profile.Save();
}

// EndAllJourneys leaves the index where it was, on the last journey, so HasNext turns true once
// one more is added.
bool HasNewerJourney() {
    return UserProfileData::Ins().allJourneysCompleted && Journey::Ins().HasNext();
}

void StampTimer() {
    auto& profile = UserProfileData::Ins();
    profile.inProgress = true;
    profile.currentJourneyStartTime = GetCurrentTime();
    // Reckoned from the stored start, not from a second reading of the clock, so the window has
    // exactly the journey's length.
    profile.currentJourneyEndTime =
        profile.currentJourneyStartTime + Journey::Ins().GetTimSpan(profile.currentJourneyEvent);
}

void ScheduleNotifications() {
    const auto& profile = UserProfileData::Ins();
    if (const JourneyLevelData* journey = Journey::Ins().Current()) {
        profile.SetPushLocalNotify(journey->durationInDays, journey->GetTitle(false),
                                   profile.currentJourneyEndTime);
    }
}

// The count is raised first and must match a row exactly, so completions 1, 2 and 5 unlock
// something while 3 and 4 do not. It is up to the callers to count a journey once.
void CountCompletedJourney() {
    const int completed = ++UserProfileData::Ins().NumberOfJourneysCompleted;
    for (const auto& [journeys, id] : ACHIEVEMENTS) {
        if (journeys == completed) Achievements::Unlock(id);
    }
}

void ClearExitFlags() {
    auto& profile = UserProfileData::Ins();
    profile.checkExitJourneyBadge = false;
    profile.checkExitOnCompleteJourney = false;
    profile.checkExitDialogWinBeforeCollectBadge = false;
}

}  // namespace JourneyState

/*
 * Plays what follows a win on the map: the badge, the scroll and the filling of the next step, and
 * after the last level the closing of the journey. The waits are coroutines and tween callbacks,
 * so the saved profile can change between steps. The checkExit flags are raised before the wait
 * for a badge and cleared when the sequence is through; a home screen built in between uses them
 * to resume. FillNextLevel blocks play, and EndLevelUp is what frees it again.
 */
#include "progression/journey/journey_sequences.h"

#include "core/audio/sound_manager.h"
#include "core/events/event_dispatch.h"
#include "core/time/time_utils.h"
#include "data/content/journey.h"
#include "data/records/user_profile_data.h"
#include "game/flow/global_variables.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/badge_flight.h"
#include "progression/journey/journey_announcements.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_scopes.h"
#include "progression/journey/journey_state.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "progression/journey/map/journey_level.h"
#include "progression/journey/map/journey_map.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/analytics/tracking_defines.h"

using Kavrin::UserProfileData;

namespace JourneySequences {
namespace {

constexpr float SCROLL_SECONDS = 1;
constexpr float PAUSE_AFTER_SCROLL = 0.25f;

// The win has already moved journeyLevelToPlay on, so at 8 this is the node of level 7. Null if
// the map has no such node; the callers check.
JourneyLevel* WonNode(const JourneyController& controller) {
    return controller.Map().GetJourneyNodeByLevel(UserProfileData::Ins().journeyLevelToPlay - 1);
}

void EndLevelUp(const JourneyController& controller) {
    controller.Map().SetPlayInteractable(true);
    UserProfileData::Ins().isLevelUpJourney = false;
}

// The next step comes 1.25 seconds after the call, 1 for the scroll and 0.25 of rest. It is
// captured by value because the caller's temporary is gone by then.
void ScrollThen(JourneyController& controller, const engine::Action& next) {
    controller.PlayEffectScrollToCurrentLevel(
        SCROLL_SECONDS, [&controller, next] { engine::tween::Delay(controller, PAUSE_AFTER_SCROLL, next); });
}

void FillLinkAndNextNode(JourneyController& controller) {
    JourneyLevel* won = WonNode(controller);
    if (!won) {
        EndLevelUp(controller);
        return;
    }
    SoundManager::Instance().Play(SoundManager::SOUND_FILL_TO_NEXT_LEVEL);
    won->DOFillLine().OnComplete([&controller] {
        const int level = UserProfileData::Ins().journeyLevelToPlay;
        if (JourneyLevel* next = controller.Map().GetJourneyNodeByLevel(level)) next->DOFillCurrent();
        // Only now is the win fully shown. Leaving the screen earlier keeps the flags, from which
        // ResumeInterruptedSequence tells that a badge is owed.
        JourneyState::ClearExitFlags();
        EndLevelUp(controller);
    });
}

/// Runs `step` now, or after the dialog of a special event that turns out to be over.
void AfterEventEnd(engine::Action step) {
    SpecialEventManager& events = *SpecialEventManager::Ins();
    events.CheckEndEvent(true);
    // Stored before the check below: with an event ending, the manager keeps the step for later;
    // without one it is called at once.
    events.OnShowDialogUnlockJourney = std::move(step);
    if (!events.IsEndingEvent()) events.CheckCallShowDialogUnlockJourney();
}

void TrackCompletion() {
    const JourneyLevelData* journey = Journey::Ins().Current();
    const std::string name = journey ? journey->GetTitleForTracking() : std::string();
    if (name.empty()) return;
    const engine::TimeSpan taken =
        Kavrin::TimeUtils::GetCurrentTime() - UserProfileData::Ins().currentJourneyStartTime;
    FirebaseAnalyticsController::LogEventParams(TrackingDefines::JOURNEY_COMPLETE,
                                                {{"name", name}, {"time_taken", taken.TotalSeconds()}});
}

}  // namespace

engine::Routine FillNextLevel(JourneyController& controller) {
    auto& profile = UserProfileData::Ins();
    const JourneyLevel* won = WonNode(controller);
    if (!won || profile.allJourneysCompleted) co_return;

    controller.Map().SetPlayInteractable(false);
    if (won->HasBadge()) {
        profile.checkExitJourneyBadge = true;
        profile.checkExitOnCompleteJourney = true;
        co_await engine::WaitUntil(
            [&] { return profile.ClickToCollectBadge && !controller.IsMovingBadge(); });
        controller.Map().ShowWonBadge();
    } else if (profile.IsFinishCurrentJourney()) {
        // A downloaded journey need not end on a badge, whose flight would begin its completion.
        JourneyState::CountCompletedJourney();
        controller.DisableTouch();
        engine::StartRoutine(controller, CompleteJourney(controller));
    }

    // Completed with levels still to play means that time closed the journey. With 20 levels and
    // level 12 selected this is true; with level 20 selected it is false and the normal fill runs.
    const bool closedByTimer = profile.completedJourney &&
                               GlobalVariables::Instance().GetCurLeveSelected() < Journey::Ins().LevelCount();
    if (closedByTimer) {
        EndLevelUp(controller);
        AfterEventEnd([&controller] { JourneyAnnouncements::ShowJourneyCompleted(controller); });
    } else {
        ScrollThen(controller, [&controller] { FillLinkAndNextNode(controller); });
    }
}

void FillNextLevelBadgeOnExit(JourneyController& controller) {
    controller.Map().ShowWonBadge();
    ScrollThen(controller, [&controller] {
        JourneyState::ClearExitFlags();
        EndLevelUp(controller);
    });
}

// The fixed waits add up to 7.65 seconds, and the badge's flight adds its own time. Touch is given
// back only after the last of them.
engine::Routine CompleteJourney(JourneyController& controller) {
    auto& profile = UserProfileData::Ins();
    JourneyMap& map = controller.Map();
    TrackCompletion();
    map.HideBtnPlay();
    co_await engine::WaitSeconds(1.85f);

    map.ShowWonBadge();
    co_await engine::WaitSeconds(0.5f);

    profile.isLevelUpJourney = false;
    co_await engine::WaitWhile([&] { return controller.Flight().IsBadgeVisible(); });

    map.PlayEndRibbon();
    co_await engine::WaitSeconds(2.8f);

    Kavrin::EventDispatch::RaiseEvent(JourneyScopes::OPEN_AWARDS);
    co_await engine::WaitSeconds(0.5f);

    controller.topHolderController->PlayAnimShining();
    co_await engine::WaitSeconds(2);

    controller.EnableTouch();
    // Checked again after the waits: if something else has moved on meanwhile, the level is back
    // at 1 and a second move must not follow.
    if (!profile.IsFinishCurrentJourney()) co_return;
    if (Journey::Ins().HasNext()) {
        AfterEventEnd([&controller] { controller.MoveToNextJourney(); });
    } else {
        // The record is closed before the event is raised, so that listeners find
        // allJourneysCompleted set.
        JourneyState::EndAllJourneys();
        controller.SetIfAllJourneyEnded();
        Kavrin::EventDispatch::RaiseEvent(Kavrin::EventDefines::COMPLETED_ALL_JOURNEY);
        SpecialEventManager::Ins()->CheckEndEvent(true);
    }
}

}  // namespace JourneySequences

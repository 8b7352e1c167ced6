/*
 * Keeps the current journey's clock. Tick refreshes the label, lets a special event that is ending
 * go first, then counts down. During the last day CountDown books the next Tick itself; with more
 * time left the label changes only when someone calls Tick or UpdateLabel. At zero, TimeOut either
 * announces the end of a journey in progress or moves straight to the next one. The state lives in
 * the user profile, so the flags there, not this component, decide what a later Tick does.
 */
#include "progression/journey/journey_timer.h"

#include "core/utils/game_utils.h"
#include "data/content/journey.h"
#include "data/defines.h"
#include "data/records/user_profile_data.h"
#include "engine/layout/binding.h"
#include "engine/tween/tween.h"
#include "game/flow/global_variables.h"
#include "progression/common/term_text.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/journey_announcements.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "progression/journey/map/journey_map.h"
#include "progression/journey/report_failure.h"

using engine::TimeSpan;
using Kavrin::UserProfileData;

REGISTER_COMPONENT(JourneyTimer);

namespace {

bool IsUnlimited() {
    return Journey::Ins().IsUnlimitedTime(UserProfileData::Ins().currentJourneyEvent);
}

}  // namespace

void JourneyTimer::Describe(engine::Fields& fields) {
    fields("_txtTimeRemain", _txtTimeRemain);
}

void JourneyTimer::Tick() {
    ReportFailure([this] {
        // Comes before the early returns below, so the label is right even when the rest of the
        // tick is put off.
        UpdateLabel();
        // The dialog of an event that is over comes first; the time-out waits for it.
        SpecialEventManager& events = *SpecialEventManager::Ins();
        if (events.IsEndingEvent() || events.IsMovingToAward()) return;
        // The check itself can start the ending of an event, so the flag is read again after it.
        // The rest of this tick then runs from the event's callback.
        if (events.CheckEndEvent(true) && events.IsEndingEvent()) {
            events.OnShowDialogUnlockJourney = [this] { Tick(); };
            return;
        }
        const JourneyController& controller = *JourneyController::Ins();
        if (controller.topHolderController->IsOnMapPage()) {
            controller.Map().SetVisibleTimeRemain(UserProfileData::Ins().isUnlockJourney);
        }
        // Once noticed, the time-out stands whatever the clock says now, until its dialog has been closed.
        if (UserProfileData::Ins().IsNeedShowJourneyCompleted) {
            JourneyAnnouncements::ShowJourneyOverOnceFree(*JourneyController::Ins());
            return;
        }
        CountDown();
    });
}

void JourneyTimer::Stop() {
    engine::tween::KillById(Kavrin::Defines::Ins().SequenceTimeId);
}

void JourneyTimer::UpdateLabel() {
    // The label has its own reading of the time; CountDown decides on GetTimeJourneyRemain
    // instead.
    const TimeSpan left = UserProfileData::Ins().GetTimeJourneyRemainShown();
    if (IsUnlimited()) {
        _txtTimeRemain->SetText(engine::Translate("TXT_UNLIMITED"));
    } else if (left.ticks > 0) {
        _txtTimeRemain->SetText(GameUtils::ConvertToDayHours(left));
    } else {
        _txtTimeRemain->SetText(FormatTerm("TXT_TIME_REMAINING_HOUR_VALUES", 0, 0));
    }
}

void JourneyTimer::CountDown() {
    auto& profile = UserProfileData::Ins();
    if (IsUnlimited()) {
        // An unlimited journey keeps no end time, so one left from before is cleared.
        profile.currentJourneyEndTime = {};
        profile.Save();
        return;
    }
    const TimeSpan left = profile.GetTimeJourneyRemain();
    if (left.ticks <= 0) {
        TimeOut();
    } else if (left.Days() == 0) {
        // Tick can be called from many places; ending the pending delay first keeps a single chain
        // of ticks.
        Stop();
        // Waits only for the odd seconds, so that later ticks fall on whole minutes: with 5 h 20
        // min 15 s left, the delay is 15 s.
        const TimeSpan toWholeMinute{left.ticks % TimeSpan::TICKS_PER_MINUTE};
        engine::tween::Delay(*this, static_cast<float>(toWholeMinute.TotalSeconds()), [this] {
            Tick();
        }).SetId(Kavrin::Defines::Ins().SequenceTimeId);
    }
}

void JourneyTimer::TimeOut() {
    auto& profile = UserProfileData::Ins();
    const GlobalVariables& playing = GlobalVariables::Instance();
    // The time-out is applied once, and is held back while a badge is being collected; a later
    // tick then finds the flag still unset and applies it.
    if (profile.journeyTimeout || playing.IsCollectEventBadge || playing.IsCollectJourneyBadge) return;
    profile.journeyTimeout = true;
    if (!profile.isUnlockJourney || profile.allJourneysCompleted) return;

    profile.HasNewJourneyEvent = false;
    if (profile.inProgress) {
        profile.inProgress = false;
        profile.isLevelUpJourney = false;
        profile.completedJourney = false;
        profile.IsNeedShowJourneyCompleted = true;
        // Stored before it is shown: the journey stays over across a restart, and its dialog comes again.
        profile.Save();
        JourneyAnnouncements::ShowJourneyOverOnceFree(*JourneyController::Ins());
        return;
    }
    // Nobody was playing this journey, so there is nothing to announce.
    JourneyController::Ins()->MoveToNextJourney();
    profile.Save();
}

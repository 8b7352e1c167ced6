/*
 * Decides which popups the home screen brings up and in what order. The Queue functions put steps
 * on StackAction, and each step ends with one Dequeue, at once or after a delay, so that the next
 * can start. AnnounceJourneyThenEvent and AnswerLinks act directly, though an event link can end
 * in queued checks. Queued steps look up their managers when they run, because the home screen may
 * be gone by then. Whether the leaderboard announcement was seen gates several of these paths.
 */
#include "screens/home/home_popups.h"

#include "core/log/game_log.h"
#include "data/records/user_profile_data.h"
#include "engine/base/log.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/journey_announcements.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/dialogs/stack_action.h"
#include "screens/home/portal_screen_object.h"
#include "screens/startup/process_deep_link_mngr.h"
#include "screens/tabs/tab_defines.h"
#include "screens/tabs/tab_system.h"

namespace HomePopups {
namespace {

constexpr float JOURNEY_DELAY = 0.1f;

bool AnnouncementWasSeen() {
    return Kavrin::UserProfileData::Ins().ShowedAchievementLeaderboardAnnouncement;
}

// The check is a plain function pointer, so the lambdas given here cannot capture, and thus cannot
// keep a pointer to a screen that is gone when the step runs.
void QueueForEvent(void (*check)(SpecialEventManager&)) {
    StackAction::Instance().Enqueue([check] {
        if (SpecialEventManager* events = SpecialEventManager::Ins())
            engine::RunLogged([&] { check(*events); });
        // Stands outside the null test, so the queue is released without an event manager too. A
        // missed Dequeue would leave all later popups waiting.
        StackAction::Instance().Dequeue();
    });
}

void AnnounceJourney() {
    // Captures nothing and looks the journey up when it runs, so it can be handed to the event
    // manager to be called later.
    const auto announce = [] {
        JourneyController* journey = JourneyController::Ins();
        if (!journey) return;
        journey->CheckShowUnlockJourney([] {
            if (PortalScreenObject* home = PortalScreenObject::Ins()) home->ShowTab(TabDefines::TabJourney);
        });
    };
    // The end of an event that the start has told comes first.
    if (SpecialEventManager* events = SpecialEventManager::Ins()) {
        events->AfterEndDialog(announce);
    } else {
        announce();
    }
}

void RefreshJourneyTime() {
    if (JourneyController* journey = JourneyController::Ins()) journey->UpdateRemainingTime();
}

bool IsHomeAtRest() {
    const TabSystem* tabs = TabSystem::Ins();
    // A missing tab system counts as not at rest, so a link keeps waiting.
    return tabs && !tabs->inTransition && tabs->IsEnableTouch() &&
           !DialogManager::Instance().IsShowingAnyDialog();
}

void AnswerEventLink(JourneyController& journey) {
    // When the reminder answers the link, nothing more is shown or queued.
    if (SpecialEventManager::Ins()->CheckShowDialogRemindUnlockEvent()) return;
    JourneyAnnouncements::CheckShowEventComingSoon(journey);
    // The event may have begun, or ended, since the last change of tab.
    QueueEventChecks();
}

void AnswerJourneyLink(JourneyController& journey) {
    const auto& profile = Kavrin::UserProfileData::Ins();
    const bool running =
        profile.isUnlockJourney && !profile.allJourneysCompleted && !profile.IsOutOfTimeJourney();
    if (running && AnnouncementWasSeen()) JourneyAnnouncements::ShowDialogRemindUnlockJourney(journey);
}

}  // namespace

void QueueGreeting() {
    StackAction::Instance().Enqueue([] {
        if (!AnnouncementWasSeen()) {
            DialogManager::Instance().ShowDialog(DialogType::AchievementLeaderboardAnnouncement);
            GameLog::LogC("[show tab]: dequeue");
            // Releases the queue once the dialog has been requested, without waiting for it to
            // close. The return keeps the step to a single Dequeue, as the delayed branch has its
            // own.
            StackAction::Instance().Dequeue();
            return;
        }
        // The delay belongs to the whole run and not to the home screen, so its Dequeue still
        // comes if that screen is destroyed meanwhile.
        engine::tween::Delay(engine::WholeRun(), JOURNEY_DELAY, [] {
            engine::RunLogged(AnnounceJourney);
            GameLog::LogC("[show tab]: dequeue 2");
            StackAction::Instance().Dequeue();
        });
    });
}

void QueueEventEndCheck() {
    QueueForEvent([](SpecialEventManager& events) {
        events.CheckEndEvent(true, [] {
            if (JourneyController* journey = JourneyController::Ins()) {
                journey->topHolderController->ForceShowTabJourney();
            }
        });
    });
}

void QueueEventChecks() {
    // Tested at the call and not when the step runs: a call made before the announcement was seen
    // is dropped, and a later call has to ask again.
    if (!AnnouncementWasSeen()) return;
    QueueForEvent([](SpecialEventManager& events) {
        events.CheckEndEvent(true, [] {
            if (SpecialEventManager* manager = SpecialEventManager::Ins()) {
                manager->OnShowDialogUnlockJourney = RefreshJourneyTime;
            }
        });
        // The end is checked before the start. While the journey dialog is up, the start is left
        // to a later call.
        if (!events.IsShowingDialogJourney()) events.CheckStartEvent();
    });
}

void AnnounceJourneyThenEvent() {
    JourneyController* journey = JourneyController::Ins();
    if (!journey) return;
    // The current journey is cleared first, so that Setup builds the map afresh before the
    // announcement.
    journey->ClearCurrentJourney();
    journey->Setup();
    journey->CheckShowUnlockJourney([] {
        if (SpecialEventManager* events = SpecialEventManager::Ins()) events->CheckEvent(true);
    });
}

void AnswerLinks() {
    ProcessDeepLinkMngr* links = ProcessDeepLinkMngr::Instance();
    if (!links || !links->HasUnansweredLink()) return;
    // What a link asks for may be on show already.
    const DialogManager& dialogs = DialogManager::Instance();
    // These two tests must precede the one for rest. An open dialog fails that test, so the flag
    // would survive until the dialog closed and then bring up the same thing again.
    if (dialogs.IsShowedDialog(DialogType::UnlockEvent)) links->IsDeepLinkEvent = false;
    if (dialogs.IsShowedDialog(DialogType::UnlockJourney)) links->IsDeepLinkJourney = false;

    JourneyController* journey = JourneyController::Ins();
    // The flags stay set here, so a later frame tries again.
    if (!journey || !IsHomeAtRest()) return;
    // With both flags set the event goes first, and the journey link waits for a later frame at
    // rest.
    if (links->IsDeepLinkEvent) {
        engine::RunLogged([journey] { AnswerEventLink(*journey); });
        links->IsDeepLinkEvent = false;
    } else if (std::exchange(links->IsDeepLinkJourney, false)) {
        AnswerJourneyLink(*journey);
    }
}

}  // namespace HomePopups

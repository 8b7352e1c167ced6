/*
 * Decides which journey dialog is due, fills it and wires what follows from its buttons and its
 * closing. The Prepare helpers return null when the dialog or the current journey is missing;
 * otherwise the caller connects its actions before it shows the dialog. Flags in the user's
 * profile record what still has to be told, and they are reset here as it is told. The end of a
 * journey may have to wait for other things, so ShowJourneyOverOnceFree reports whether it needs
 * to be called again.
 */
#include "progression/journey/journey_announcements.h"

#include "core/events/event_dispatch.h"
#include "core/log/game_log.h"
#include "data/content/journey.h"
#include "data/records/journey_profile_data.h"
#include "data/records/user_profile_data.h"
#include "data/store/local_data.h"
#include "engine/tween/tween.h"
#include "progression/common/end_dialogs.h"
#include "progression/common/home_access.h"
#include "progression/events/special_event_manager.h"
#include "progression/journey/dialogs/dialog_journey_completed.h"
#include "progression/journey/dialogs/dialog_unlock_journey.h"
#include "progression/journey/journey_controller.h"
#include "progression/journey/journey_scopes.h"
#include "progression/journey/journey_state.h"
#include "progression/journey/journey_top_holder_controller.h"
#include "progression/journey/map/journey_map.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/startup/process_deep_link_mngr.h"
#include "screens/tabs/tab_defines.h"
#include "screens/tabs/tab_system.h"

using Kavrin::UserProfileData;

namespace JourneyAnnouncements {
namespace {

enum class Occasion { Announcement, Reminder };

DialogUnlockJourney* PrepareUnlockDialog(Occasion occasion, bool forceMapPage) {
    auto* dialog = DialogManager::Instance().GetDialog<DialogUnlockJourney>(DialogType::UnlockJourney);
    const JourneyLevelData* journey = Journey::Ins().Current();
    if (!dialog || !journey) return nullptr;
    const int index = UserProfileData::Ins().currentJourneyEvent;
    dialog->ManualSetup(*journey, Journey::Ins().IsUnlimitedTime(index), index,
                        occasion == Occasion::Reminder, forceMapPage);
    return dialog;
}

// Runs on close alone; a tap on play does not check for an event to start.
void StartEventOnClose(DialogUnlockJourney& dialog, JourneyController& controller) {
    dialog.OnClickClose.Connect(controller, [] { SpecialEventManager::Ins()->CheckStartEvent(); });
}

/// The footer takes one change at a time, and a start shows its announcements while the first page is still
/// coming in: the Journey tab then opens once that change has ended, where the footer would drop it.
void OpenJourneyTabOnceFree() {
    if (TabSystem* tabs = TabSystem::Ins()) {
        tabs->AfterChange([] { HomeAccess::OpenJourneyTab(); });
    } else {
        HomeAccess::OpenJourneyTab();
    }
}

/// Play leads to the Journey tab, and however the dialog goes, the map comes to the level to play.
void LeadToMap(DialogUnlockJourney& dialog, JourneyController& controller) {
    dialog.OnClickPlay.Connect(controller, [&dialog] {
        // The dialog does not hide itself on play. Hiding it runs the OnHide actions at once, so
        // they come before the tab is asked to open.
        dialog.Hide(true);
        OpenJourneyTabOnceFree();
    });
    dialog.OnHide.Connect(controller, [&controller] {
        HomeAccess::SetFooterTouch(true);
        // On the map page the levels are filled and scrolled to after 0.2 s. On any other page, or
        // with all journeys completed, the level heads are set without delay and the map goes back
        // to its start.
        if (controller.topHolderController->IsOnMapPage() && !UserProfileData::Ins().allJourneysCompleted) {
            engine::tween::Delay(controller, 0.2f, [&controller] {
                controller.SetupFillLevelComplete();
                controller.PlayEffectScrollToCurrentLevel(1);
            });
        } else {
            controller.SetUpLevelHeads();
            controller.Map().RewindToStart();
        }
    });
}

DialogJourneyCompleted* PrepareCompletedDialog(JourneyController& controller) {
    auto* dialog = DialogManager::Instance().GetDialog<DialogJourneyCompleted>(DialogType::JourneyCompleted);
    const JourneyLevelData* journey = Journey::Ins().Current();
    if (!dialog || !journey) return nullptr;
    // Left open, its Continue would play this journey's game as the next one's first level.
    EndDialogs::WithdrawOffers(EndDialogs::Ended::Journey);
    dialog->ManualSetup(*journey);
    // The dialog may be prepared again before it has closed. Continue's actions are dropped and
    // those of OnHide replaced, since two copies would call MoveToNextJourney twice and skip a
    // journey.
    dialog->OnClickContinue.Disconnect(controller);
    dialog->OnHide.Reconnect(controller, [&controller] {
        // Read before MoveToNextJourney, which may change the answer.
        const bool wasTheLast = !Journey::Ins().HasNext();
        UserProfileData::Ins().IsNeedShowJourneyCompleted = false;
        controller.EnableTouch();
        controller.MoveToNextJourney();
        if (wasTheLast) SpecialEventManager::Ins()->CheckShowDialogEndEvent();
        HomeAccess::RefreshCards();
    });
    return dialog;
}

}  // namespace

// Does nothing while journeys are locked or once all are completed. A journey in progress only has
// its remaining time updated; a new one is announced, once.
void CheckShowUnlockJourney(JourneyController& controller, engine::Action onPlay) {
    auto& profile = UserProfileData::Ins();
    if (!profile.isUnlockJourney || profile.allJourneysCompleted) return;
    if (profile.HasNewJourneyEvent || profile.inProgress) controller.UpdateRemainingTime();
    if (!profile.HasNewJourneyEvent) return;

    // The announcement, its reminder and the journey's notifications reach the disk together.
    const Kavrin::SaveBatch together;
    // The flags are saved before the dialog is fetched, so the announcement counts as made even if
    // no dialog can be prepared. The reminder and the notifications are set up in that case too.
    profile.unlockJourneyShowed = true;
    profile.HasNewJourneyEvent = false;
    profile.Save();
    GameLog::LogI("Show unlock journey 1");
    // Play forces the map page only if the caller gave an action. This is tested here, before
    // onPlay is moved into the listener.
    if (DialogUnlockJourney* dialog = PrepareUnlockDialog(Occasion::Announcement, onPlay != nullptr)) {
        dialog->OnClickPlay.Connect(controller, [dialog, onPlay = std::move(onPlay)] {
            if (onPlay) onPlay();
            // Play leaves the dialog open, so it is closed here, half a second after onPlay has
            // run.
            engine::tween::Delay(*dialog, 0.5f, [dialog] { dialog->Hide(true); });
        });
        StartEventOnClose(*dialog, controller);
        dialog->Show(true);
    }
    Kavrin::JourneyProfileData::Ins().SetNeedRemindShowUnlockJourney();
    JourneyState::ScheduleNotifications();
}

void ShowDialogUnlockJourney(JourneyController& controller) {
    DialogUnlockJourney* dialog = PrepareUnlockDialog(Occasion::Announcement, true);
    if (!dialog) return;
    // Connected first, so that its OnHide action, which starts the map's move, comes before the
    // one added below.
    LeadToMap(*dialog, controller);
    StartEventOnClose(*dialog, controller);
    dialog->OnHide.Connect(controller, [&controller] {
        // The map's scroll starts 0.2 s after the hiding, so on the map page the invitation waits
        // 1.2 s, a full second after that start. Elsewhere 0.2 s is enough.
        const bool mapScrollsFirst = controller.topHolderController->IsOnMapPage();
        engine::tween::Delay(controller, mapScrollsFirst ? 1.2f : 0.2f,
                             [] { DialogManager::Instance().ShowDialog(DialogType::JoinFacebookGroup); });
    });
    dialog->Show(true);
}

void ShowDialogRemindUnlockJourney(JourneyController& controller) {
    const auto& profile = UserProfileData::Ins();
    // A journey that is over, or is being announced, needs no reminder.
    if (profile.completedJourney || profile.HasNewJourneyEvent || profile.IsNeedShowJourneyCompleted) return;
    if (DialogManager::Instance().IsShowingDialog(DialogType::JourneyCompleted)) return;
    // An unlock dialog that has already been shown makes the reminder needless.
    if (DialogManager::Instance().IsShowedDialog(DialogType::UnlockJourney)) return;

    GameLog::LogI("[Journey] show unlock journey remind");
    if (DialogUnlockJourney* dialog = PrepareUnlockDialog(Occasion::Reminder, true)) {
        // Unlike an announcement, a reminder starts no event when it is closed.
        LeadToMap(*dialog, controller);
        dialog->Show(true);
    }
}

// Acts only when the app was opened by an event link, no journey dialog is showing and the event
// is still to come. The page opens after any tab change under way, for the same reason as the
// Journey tab.
void CheckShowEventComingSoon(JourneyController& controller) {
    const ProcessDeepLinkMngr* links = ProcessDeepLinkMngr::Instance();
    if (!links || !links->IsDeepLinkEvent) return;
    if (SpecialEventManager::IsShowingDialogJourney() || !SpecialEventManager::IsInComingSoon()) return;
    engine::tween::Delay(controller, 0, [] {
        const auto showGate = [] {
            GameLog::LogI("[flow] Deeplink Show coming soon");
            HomeAccess::OpenEventPage();
        };
        TabSystem* tabs = TabSystem::Ins();
        if (!tabs) return;  // a game was started in this very frame
        tabs->AfterChange(showGate);
    });
}

void ShowJourneyCompleted(JourneyController& controller) {
    if (DialogJourneyCompleted* dialog = PrepareCompletedDialog(controller)) dialog->Show(true);
}

void ShowJourneyCompletedByTimeOut(JourneyController& controller) {
    DialogJourneyCompleted* dialog = PrepareCompletedDialog(controller);
    if (!dialog) return;
    // The dialog runs this before its OnHide actions, so HasNext still speaks of the journey that
    // has just ended. With another journey to come, or on the Journey tab already, nothing is
    // added; after the last journey, the player is taken to the awards.
    dialog->OnClickContinue.Connect(controller, [] {
        if (Journey::Ins().HasNext() || HomeAccess::IsCurrentTab(TabDefines::TabJourney)) return;
        HomeAccess::OpenJourneyTab();
        Kavrin::EventDispatch::RaiseEvent(JourneyScopes::OPEN_AWARDS);
        SpecialEventManager::Ins()->CheckShowDialogEndEvent();
    });
    dialog->Show(true);
}

// True ends the asking: nothing is due, or the dialog is up or has just been requested. False
// means that something else comes first and the caller has to ask again.
bool ShowJourneyOverOnceFree(JourneyController& controller) {
    const DialogManager& dialogs = DialogManager::Instance();
    const bool due = UserProfileData::Ins().IsNeedShowJourneyCompleted;
    if (!due || dialogs.IsShowingDialog(DialogType::JourneyCompleted)) return true;
    // An event's end, and its badge's way to the awards, come first, as for the timer's own tick; and a
    // badge on its way to the map lands before the map moves on.
    SpecialEventManager& events = *SpecialEventManager::Ins();
    if (events.IsEndingEvent() || events.IsMovingToAward() || controller.IsMovingBadge()) return false;
    // An event that is over too is told first.
    if (SpecialEventManager::IsStartedEventOver()) {
        // Only the event's end is started in this call; the journey's turn comes at a later one,
        // when nothing above holds it back.
        events.CheckEndEvent(true);
        return false;
    }
    // Other dialogs may still be in the way; the due flag stays set, so the next call tries again.
    if (!EndDialogs::ClearTheWay(EndDialogs::Ended::Journey)) return false;
    ShowJourneyCompletedByTimeOut(controller);
    return true;
}

}  // namespace JourneyAnnouncements

#pragma once

#include "engine/base/signal.h"

class JourneyController;

/// How the player is told that a journey has begun, is waiting or is over.
namespace JourneyAnnouncements {

/// The announcement of a journey that was unlocked and not yet announced; else only a tick of its timer.
void CheckShowUnlockJourney(JourneyController& controller, engine::Action onPlay);
/// The announcement of the journey just moved to.
void ShowDialogUnlockJourney(JourneyController& controller);
/// The once-a-day reminder.
void ShowDialogRemindUnlockJourney(JourneyController& controller);
/// Leads to the event page when an event link opened the game before the event has begun.
void CheckShowEventComingSoon(JourneyController& controller);

/// Says that the current journey is over, and moves on when the dialog is closed.
void ShowJourneyCompleted(JourneyController& controller);
/// The same for a journey whose time has run out on the home screen.
void ShowJourneyCompletedByTimeOut(JourneyController& controller);
/// A journey whose time-out has been noticed is over until its "Journey over" is closed: the dialog shows
/// unless it is on show already, once no dialog that the player opened is on show, no event is ending and
/// no badge flies. False while one of them holds it back.
bool ShowJourneyOverOnceFree(JourneyController& controller);

}  // namespace JourneyAnnouncements

#pragma once

/// The steps by which the player's place among the journeys changes. They touch the records only, so
/// they hold whether or not a map is on screen.
namespace JourneyState {

/// Puts right the flags that a quit, or a change in the list of journeys, left contradicting the rest.
void Reconcile();

/// A journey has begun within the last minute. Several callers may ask for the same move at once, and
/// only the first may make it.
bool HasJustMoved();
/// Drops the progress within the current journey, ahead of the move to the next.
void ResetProgress();
/// Makes the next journey the current one.
void AdvanceJourney();
/// Marks that no further journey is available, and saves.
void EndAllJourneys();
/// All journeys were over, but another has arrived since.
bool HasNewerJourney();

/// Starts the current journey's time now.
void StampTimer();
void ScheduleNotifications();

/// Counts the finished journey and reports the achievement that it earns, if any.
void CountCompletedJourney();
/// No badge or completion sequence is left to resume.
void ClearExitFlags();

}  // namespace JourneyState

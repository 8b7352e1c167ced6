#pragma once

/// The popups that the home screen and its tabs put through StackAction, one at a time. Each queued step
/// releases the queue even when a game has destroyed the home screen meanwhile.
namespace HomePopups {

/// The leaderboard announcement while it is due, and after that a newly unlocked journey.
void QueueGreeting();
/// Whether the special event has ended, as the journey tab asks it.
void QueueEventEndCheck();
/// Whether it has ended or starts now, as the other tabs ask it. The announcement goes first.
void QueueEventChecks();

/// Not queued: rebuilds the map and announces the journey, whose play button leads on to the event.
void AnnounceJourneyThenEvent();
/// Gives a link that came after the launch the answer it would have had at launch, once nothing else has the
/// player's attention. For every frame of the home screen.
void AnswerLinks();

}  // namespace HomePopups

#pragma once

#include "engine/base/date_time.h"

/// What follows a win once its dialog has closed. All of it outlives the game and copes with a home
/// screen that has gone again.
namespace AfterWin {

/// Shortly after the home screen has appeared.
void OfferRating();

/// Presents the trophy when that day completed its month; false when there is nothing to celebrate.
bool CelebrateCompletedMonth(engine::DateTime day);

/// Show the badge of the level just won; when the player has collected it, the map goes on.
void ShowJourneyBadge();
void ShowEventBadge();

}  // namespace AfterWin

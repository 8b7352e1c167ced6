#pragma once

/// The event page's play button: starts the event's next level, or offers to continue its saved game.
void PlayEvent();

#pragma once

namespace engine {

/// Said by whoever schedules, from a click, an overlay that a callback of the next frame will open: that
/// frame then ends with the game paused, and a press made in it is cancelled. So what a tap would do
/// now is known ahead, though the callback has not run.
void AnnounceOverlayNextFrame();
/// An overlay has been announced for the next frame.
bool IsOverlayComing();

}  // namespace engine

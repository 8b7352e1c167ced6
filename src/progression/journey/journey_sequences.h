#pragma once

#include "engine/routine/routine.h"

class JourneyController;

/// What the map plays after a win. The routines must be hosted by the controller that they are given.
namespace JourneySequences {

/// Waits for the badge, if the level had one, then fills the way to the next level.
engine::Routine FillNextLevel(JourneyController& controller);
/// Finishes a badge sequence that was interrupted.
void FillNextLevelBadgeOnExit(JourneyController& controller);
/// After the last level: the badge settles, the ribbon unrolls, the award shines, the next journey opens.
engine::Routine CompleteJourney(JourneyController& controller);

}  // namespace JourneySequences

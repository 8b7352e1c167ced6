#pragma once

#include "progression/journey/map/level_node.h"

struct SpecialEventData;

/// One node of the event strip.
class SpecialLevelObject : public LevelNode {
public:
    /// Makes it the node of a level (from 0) of the event.
    void Setup(int index, const SpecialEventData& event);
    /// Takes the look that it has while the level of that index is the one to play.
    void UpdateState(int indexToPlay);
    /// The event's decoration beside the picture, in place of any other.
    void AddChairDecor(const engine::Picture& decoration) { SetDecor(decoration); }
};

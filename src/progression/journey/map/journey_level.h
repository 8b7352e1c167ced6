#pragma once

#include "progression/journey/map/level_node.h"

struct JourneyLevelData;

/// One node of the journey map.
class JourneyLevel : public LevelNode {
public:
    /// Makes it the node of a level (from 0) of `journey`; of no level when that is null.
    void Setup(int index, const JourneyLevelData* journey);

    /// While journeys are locked.
    void SetLevelLocked();
    /// When no journey is left.
    void SetLevelBeingDeveloped();
    /// A level that lies ahead.
    void SetLevelUnlocked() { Show(Look::Ahead); }
    /// The level to play, or one whose badge is still to be collected.
    void SetLevelEmptyBadge() { Show(Look::Current); }
    /// A level that was won: its badge, or the completed marker.
    void SetLevelCompleted() { Show(Look::Won); }

    void Describe(engine::Fields& fields) override;

private:
    void ShowSymbol(const engine::Picture& symbol);

    engine::Handle<engine::Image> _imgSymbol;
    engine::Picture _symbolLocked;
    engine::Picture _symbolBeingDeveloped;
    std::vector<engine::Picture> _listImgDecor;
};

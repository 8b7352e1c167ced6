#pragma once

#include "data/content/journey_asset.h"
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
    // A level that was won shows its badge, or without one the completed marker.
    void SetupBadge() { Show(Look::Won); }
    void SetLevelCompleted() { Show(Look::Won); }

    /// The neutral markers, and the journey's own.
    void SetDefaultLevelIndicatorSpritesSet() { SetLevelIndicatorSprites(_defaultSpritesSet); }
    void UpdateLevelIndicatorSpritesSet(const JourneyLevelData& journey);

    void Describe(engine::Fields& fields) override;

private:
    void ShowSymbol(const engine::Picture& symbol);

    engine::Handle<engine::Image> _imgSymbol;
    engine::Picture _symbolLocked;
    engine::Picture _symbolBeingDeveloped;
    JourneyLevelIndicatorSpritesSet _defaultSpritesSet;
};

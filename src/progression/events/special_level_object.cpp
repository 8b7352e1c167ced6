/*
 * Dresses a node of the event strip once through Setup, then restyles it through UpdateState
 * whenever the level to play changes.
 */
#include "progression/events/special_level_object.h"

#include "core/log/game_log.h"
#include "data/content/special_event_data.h"
#include "data/item_at.h"
#include "engine/layout/binding.h"

REGISTER_COMPONENT(SpecialLevelObject);

void SpecialLevelObject::Setup(int index, const SpecialEventData& event) {
    const JourneyLevelData& levels = event.JourneyLevelData.value();
    // Indexes count from 0 and levels from 1.
    Assign(index, levels.GetLevel(index + 1), "Event");
    SetLevelIndicatorSprites(levels.journeyAsset.sprSetLevelIndicator);
    if (event.LevelFillLine) _lineProgress->SetPicture(event.LevelFillLine);
    if (HasBadge()) GameLog::LogI("[event] Level with badge:" + std::to_string(index + 1));
    if (!HasPicture()) return;

    // Neighbours share a number: indexes 4 and 5 both give 2.
    SetPicture(Kavrin::ItemWrapped(levels.journeyAsset.themeImages, index / 2));
    AddChairDecor(event.DecorationSet.GetDecorPrefab(index / 2));
}

void SpecialLevelObject::UpdateState(int indexToPlay) {
    // With 3 to play, 0 to 2 are won with a full line, 3 is current, and later ones have an empty
    // line.
    const bool won = Index() < indexToPlay;
    Show(won ? Look::Won : Index() == indexToPlay ? Look::Current : Look::Ahead);
    SetLineFill(won ? 1 : 0);
    SetCurrentFill(1);
}

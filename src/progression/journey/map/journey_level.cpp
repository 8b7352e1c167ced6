/*
 * Fits the general level node to a journey: Setup binds it to a level and takes markers and
 * picture from the journey's assets, while the locked and in-development states put a symbol on
 * neutral markers.
 */
#include "progression/journey/map/journey_level.h"

#include "data/content/journey_level_data.h"
#include "data/item_at.h"
#include "engine/layout/binding.h"

REGISTER_COMPONENT(JourneyLevel);

void JourneyLevel::Describe(engine::Fields& fields) {
    LevelNode::Describe(fields);
    fields("_imgSymbol", _imgSymbol)("_symbolLocked", _symbolLocked);
    fields("_symbolBeingDeveloped", _symbolBeingDeveloped)("DefaultSpritesSet", _defaultSpritesSet);
}

void JourneyLevel::Setup(int index, const JourneyLevelData* journey) {
    // Nodes count from 0 and levels from 1, so node 4 takes level 5.
    Assign(index, journey ? journey->GetLevel(index + 1) : nullptr, "Journey");
    if (!journey) return;
    UpdateLevelIndicatorSpritesSet(*journey);
    // Two neighbouring nodes share one index: 4 and 5 both ask for picture 2.
    if (HasPicture()) SetPicture(Kavrin::ItemWrapped(journey->journeyAsset.themeImages, index / 2));
}

void JourneyLevel::UpdateLevelIndicatorSpritesSet(const JourneyLevelData& journey) {
    SetLevelIndicatorSprites(journey.journeyAsset.sprSetLevelIndicator);
}

void JourneyLevel::SetLevelLocked() {
    ShowSymbol(_symbolLocked);
}

void JourneyLevel::SetLevelBeingDeveloped() {
    ShowSymbol(_symbolBeingDeveloped);
}

void JourneyLevel::ShowSymbol(const engine::Picture& symbol) {
    // The node may still wear a journey's own markers, which do not belong to a symbol.
    SetDefaultLevelIndicatorSpritesSet();
    Show(Look::Ahead);
    // The symbol stands in place of the number.
    _txtLevel->GetNode().SetActive(false);
    _imgSymbol->SetPicture(symbol);
}

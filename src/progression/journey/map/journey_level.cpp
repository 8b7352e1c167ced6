#include "progression/journey/map/journey_level.h"

#include "data/content/journey_level_data.h"
#include "engine/layout/binding.h"

REGISTER_COMPONENT(JourneyLevel);

void JourneyLevel::Describe(engine::Fields& fields) {
    LevelNode::Describe(fields);
    fields("_imgSymbol", _imgSymbol)("_symbolLocked", _symbolLocked);
    fields("_symbolBeingDeveloped", _symbolBeingDeveloped)("listImgDecor", _listImgDecor);
}

void JourneyLevel::Setup(int index, const JourneyLevelData* journey) {
    Assign(index, journey ? journey->GetLevel(index + 1) : nullptr, "Journey");
    if (journey) SetIndicatorSprites(journey->journeyAsset.sprSetLevelIndicator);
    if (!HasPicture()) return;

    const auto pair = static_cast<size_t>(index / 2);
    if (!_listImgDecor.empty()) SetDecor(_listImgDecor[pair % _listImgDecor.size()]);
    if (journey && !journey->journeyAsset.themeImages.empty()) {
        const auto& pictures = journey->journeyAsset.themeImages;
        SetPicture(pictures[pair % pictures.size()]);
    }
}

void JourneyLevel::SetLevelLocked() {
    ShowSymbol(_symbolLocked);
}

void JourneyLevel::SetLevelBeingDeveloped() {
    ShowSymbol(_symbolBeingDeveloped);
}

void JourneyLevel::ShowSymbol(const engine::Picture& symbol) {
    Show(Look::Ahead);
    _txtLevel->GetNode().SetActive(false);
    _imgSymbol->SetPicture(symbol);
}

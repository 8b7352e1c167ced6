/*
 * Binds the art of journeys, their home screen cards and their ribbons to named asset fields. Each
 * Describe hands its members to the Fields visitor, and a type that holds another of these types
 * passes it on as one nested field. The quoted name is the link to the data, so renaming one here
 * means renaming it in the asset too.
 */
#include "data/content/journey_asset.h"

#include "engine/assets/fields.h"

void JourneyLevelIndicatorSpritesSet::Describe(engine::Fields& fields) {
    fields("sprLevelCurrent", sprLevelCurrent);
    fields("sprLevelNormal", sprLevelNormal);
    fields("sprLevelCompleted", sprLevelCompleted);
}

void JourneyShortcutAsset::Describe(engine::Fields& fields) {
    // IsValid looks at this picture alone, so a card without it counts as having no art even if
    // the other fields are filled in.
    fields("TopBG", TopBG);
    fields("CustomPicture", CustomPicture);
    fields("TextColor", TextColor);
    fields("OutlineColor", OutlineColor);
    fields("CustomPosPicture", CustomPosPicture);
}

void JourneyShortcutAssetSO::Describe(engine::Fields& fields) {
    fields("AssetData", AssetData);
}

void JourneyShortcutAssetListSO::Describe(engine::Fields& fields) {
    // The position in this list is the journey index, so the order of the entries matters.
    fields("Data", Data);
}

void JourneyAsset::Describe(engine::Fields& fields) {
    fields("unlockingThemeImage", unlockingThemeImage);
    fields("gateDecorImage", gateDecorImage);
    fields("themeImages", themeImages);
    fields("gemSet", gemSet);
    fields("sprBadgeEmpty", sprBadgeEmpty);
    fields("sprBadgeSlot", sprBadgeSlot);
    fields("sprBadgeFill", sprBadgeFill);
    fields("sprSetLevelIndicator", sprSetLevelIndicator);
    // The member hides its type's name inside the struct, which is why its declaration spells the
    // type with a leading `::`.
    fields("JourneyShortcutAsset", JourneyShortcutAsset);
}

void RibbonCollection::Describe(engine::Fields& fields) {
    fields("ribbon", ribbon);
    fields("ribbonContent", ribbonContent);
    fields("particleColor", particleColor);
}

void ThemeImageCollection::Describe(engine::Fields& fields) {
    fields("unlockingThemeImage", unlockingThemeImage);
    fields("gateDecorImage", gateDecorImage);
    fields("themeImages", themeImages);
}

void BadgeCollection::Describe(engine::Fields& fields) {
    fields("sprBadgeEmpty", sprBadgeEmpty);
    fields("sprBadgeSlot", sprBadgeSlot);
    fields("sprBadgeFill", sprBadgeFill);
}

void ScreenDesign::Describe(engine::Fields& fields) {
    fields("Width", Width);
    fields("Height", Height);
    fields("Scale", Scale);
    fields("Position", Position);
}

#pragma once

#include <vector>

#include "data/content/gem_collector.h"
#include "engine/base/math.h"

/// The pictures of a level's marker on the map.
struct JourneyLevelIndicatorSpritesSet {
    engine::Picture sprLevelCurrent;
    engine::Picture sprLevelNormal;
    engine::Picture sprLevelCompleted;

    void Describe(engine::Fields& fields);
};

/// The art of a journey's card on the home screen.
struct JourneyShortcutAsset {
    engine::Picture TopBG;
    engine::Picture CustomPicture;
    engine::Color TextColor;
    engine::Color OutlineColor;
    engine::Vec2 CustomPosPicture{};

    bool IsValid() const { return static_cast<bool>(TopBG); }
    void Describe(engine::Fields& fields);
};

struct JourneyShortcutAssetSO {
    JourneyShortcutAsset AssetData;

    void Describe(engine::Fields& fields);
};

/// The card art of journeys that bring none, by journey index.
struct JourneyShortcutAssetListSO {
    std::vector<JourneyShortcutAssetSO> Data;

    void Describe(engine::Fields& fields);
};

/// The art of a journey or special event.
struct JourneyAsset {
    engine::Picture unlockingThemeImage;
    engine::Picture gateDecorImage;
    std::vector<engine::Picture> themeImages;
    GemCollector gemSet;
    std::vector<engine::Picture> sprBadgeEmpty;  // the badges themselves
    std::vector<engine::Picture> sprBadgeSlot;
    std::vector<engine::Picture> sprBadgeFill;
    JourneyLevelIndicatorSpritesSet sprSetLevelIndicator;
    ::JourneyShortcutAsset JourneyShortcutAsset;

    void Describe(engine::Fields& fields);
};

/// The ribbon shown at the end of a journey.
struct RibbonCollection {
    engine::Picture ribbon;
    engine::Picture ribbonContent;
    engine::Color particleColor;

    void Describe(engine::Fields& fields);
};

// The three below are formats for designers that no journey uses.

struct ThemeImageCollection {
    engine::Picture unlockingThemeImage;
    engine::Picture gateDecorImage;
    std::vector<engine::Picture> themeImages;

    void Describe(engine::Fields& fields);
};

struct BadgeCollection {
    std::vector<engine::Picture> sprBadgeEmpty;
    std::vector<engine::Picture> sprBadgeSlot;
    std::vector<engine::Picture> sprBadgeFill;

    void Describe(engine::Fields& fields);
};

struct ScreenDesign {
    int Width = 0;
    int Height = 0;
    engine::Vec2 Scale{};
    engine::Vec2 Position{};

    void Describe(engine::Fields& fields);
};

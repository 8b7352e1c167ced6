#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/content/journey_asset.h"
#include "data/content/journey_level_data.h"

/// An event's badge pictures, by the badge's position.
using BadgeSet = BadgeCollection;

/// The props that stand along an event's strip.
struct DecorationSet {
    std::vector<engine::Picture> ListDecorSet;

    /// Wraps around at the end.
    engine::Picture GetDecorPrefab(int idx) const;
    void Describe(engine::Fields& fields);
};

/// The look of the headings of an event's dialogs.
struct TitleMaterial {
    engine::Color color;
    engine::Color outline = engine::Color::Clear();

    void Describe(engine::Fields& fields);
};

struct TitleLanguage {};

/// The content of one special event.
struct SpecialEventData {
    std::string EventID;
    std::optional<::JourneyLevelData> JourneyLevelData;
    ::BadgeSet BadgeSet;
    ::DecorationSet DecorationSet;
    engine::Picture AwardHolder;
    std::vector<std::string> TitlesForLanguage;  // in the order of the language list
    ::TitleMaterial TitleMaterial;
    engine::Picture LevelFillLine;
    engine::Picture Background;
    engine::Picture PopupBackground;
    std::vector<engine::Picture> Gate;

    /// In the player's language.
    std::string GetTitle() const;
    void Describe(engine::Fields& fields);
};

struct SpecialEventAssets {
    std::vector<SpecialEventData> ListSpecialEventData;

    const SpecialEventData* GetSpecialEventData(std::string_view eventId) const;
    /// The event's position from 1; the number of events for an unknown id.
    int GetSpecialEventId(std::string_view eventId) const;
    const BadgeSet* GetBadgeSet(std::string_view eventId) const;
    void Describe(engine::Fields& fields);
};

#pragma once

#include <string>
#include <vector>

#include "data/content/journey_asset.h"
#include "data/content/level_data.h"

namespace engine {
class FieldValue;
}

/// The definition of a journey, or of a special event's strip: its levels, time limit and art.
struct JourneyLevelData {
    /// The most levels that a map is built for. A longer journey is refused as it is read, before its
    /// levels are, so that a damaged pack cannot hold up the frame that takes it in.
    static constexpr int MAX_LEVELS = 100;

    /// For the designers' import tool; the game does not read them.
    std::string UrlBundle;
    std::string VersionBundle;
    std::string DocummentID;
    std::string SheetName;

    /// A term; empty when the titles are written out.
    std::string title;
    /// In the order of the language list.
    std::vector<std::string> TitlesForLanguage;
    /// A term.
    std::string description;
    /// Both 0 means no time limit.
    int durationInDays = 0;
    int durationInHours = 0;
    std::vector<LevelData> levelDatas;
    JourneyAsset journeyAsset;
    std::vector<engine::Picture> obstacleSet;

    std::string GetTitle(bool specialEvent) const;
    /// The English title as analytics spell it: "sunny_coast".
    std::string GetTitleForTracking() const;

    int LevelCount() const { return static_cast<int>(levelDatas.size()); }
    /// `level` counts from 1; null outside the list.
    const LevelData* GetLevel(int level) const;
    /// Whether the journey is finished when `level` is the one to play.
    bool IsLastLevel(int level) const { return level > LevelCount(); }
    /// The level that the player has just won, and the one to play. Null, with an error line, when
    /// there is none.
    const LevelData* GetLastJourneyPlayed() const;
    const LevelData* GetCurJourneyPlayed() const;
    /// The indices, from 0, of the levels with a badge.
    std::vector<int> GetListBadgePosition() const;

    void Describe(engine::Fields& fields);

private:
    void DealBadgePictures();
};

/// A journey's levels: at most JourneyLevelData::MAX_LEVELS of them.
void ReadField(const engine::FieldValue& value, std::vector<LevelData>& field);

#pragma once

#include <string>
#include <vector>

#include "data/types/game_mode.h"

namespace engine {
class Fields;
}

/// The downloadable level collection, which can replace the durations and level targets of journeys.
namespace Kavrin {

struct JourneyLevelAssetData {
    GameMode Mode = GameMode::Classic;
    ::SubGameMode SubGameMode = ::SubGameMode::None;
    std::vector<int> gemAmount{};
    int targetBlockScore = 0;
    int targetScore = 0;

    void Describe(engine::Fields& fields);
};

struct FileDataJourney {
    int durationInDays = 0;
    int durationInHours = 0;
    std::vector<JourneyLevelAssetData> journeyLevelData;
    std::string DocummentID;  // with SheetName, where the designers imported it from
    std::string SheetName;

    int GetLength() const { return static_cast<int>(journeyLevelData.size()); }
    /// From 0; null when out of range.
    const JourneyLevelAssetData* GetJourneyLevel(int index) const;
    void Describe(engine::Fields& fields);
};

struct JourneyAssetData {
    std::vector<FileDataJourney> dataJourneys;

    int GetLength() const { return static_cast<int>(dataJourneys.size()); }
    /// Null when out of range.
    const FileDataJourney* GetJourneyData(int index) const;
    void Describe(engine::Fields& fields);
};

}  // namespace Kavrin

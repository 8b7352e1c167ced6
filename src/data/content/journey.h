#pragma once

#include <vector>

#include "data/content/journey_level_data.h"
#include "engine/base/date_time.h"

/// All journeys in one sequence, numbered from 0: the built-in ones, then the downloaded ones.
/// It lasts for the run, as do the definitions that it hands out.
class Journey {
public:
    struct Duration {
        int days = 0;
        int hours = 0;

        bool operator==(const Duration&) const = default;
    };

    static Journey& Ins();

    /// Null for a journey that does not exist or is not loaded.
    const JourneyLevelData* GetJourneyLevelData(int index) const;
    /// A downloaded journey behind a missing one does not count.
    int GetCountJourney() const;

    /// The player's journey, or null.
    const JourneyLevelData* Current() const;
    int LevelCount() const;
    /// `level` counts from 1 in the player's journey; null outside it.
    const LevelData* GetLevel(int level) const;
    /// Whether another journey follows the player's.
    bool HasNext() const;

    /// The time limit: the downloaded level collection's when that is in use, else the definition's.
    Duration GetDuration(int index) const;
    engine::TimeSpan GetTimSpan(int index) const;
    bool IsUnlimitedTime(int index) const { return GetDuration(index) == Duration{}; }

    /// The downloaded replacement of a level (from 0) of the player's journey, or null.
    static const Kavrin::JourneyLevelAssetData* GetLevelDataCloneFromCloud(int levelIndex);
    /// Writes those replacements into the player's journey, where they stay for the rest of the run.
    void ApplyLevelCollection();

    void Describe(engine::Fields& fields);

    /// The built-in journeys.
    std::vector<JourneyLevelData> journeyLevelData;

private:
    int BuiltInCount() const { return static_cast<int>(journeyLevelData.size()); }
};

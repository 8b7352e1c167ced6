#pragma once

#include <optional>
#include <vector>

#include "data/store/insertion_map.h"

class RecordFields;

/// Gem counts by gem type: the targets of a gem game, the gems collected, or those still to collect.
struct GemLevelData {
    using Counts = InsertionMap<int, int>;

    /// Nothing until a table is made; that is stored differently from an empty one.
    std::optional<Counts> GemData{};

    /// The table of a level's gem amounts, without the types it does not ask for.
    static GemLevelData GetLevelData(const std::vector<int>& gemAmount);

    void Reset() { GemData.reset(); }
    /// The gem's type when exactly one gem is left in all.
    std::optional<int> LastGemRemaining() const;
    /// A copy of the table; empty when there is none.
    Counts Entries() const { return GemData.value_or(Counts()); }
    /// 0 for a type that is not in the table.
    int Count(int gemType) const;

    void ListFields(RecordFields& field);
};

/// The three tables of a special event's gem game.
struct GemLevelSave {
    GemLevelData gemModeInfo;
    GemLevelData gemCollected;
    GemLevelData gemRemain;

    void ListFields(RecordFields& field);
};

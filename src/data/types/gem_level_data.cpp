/*
 * Builds and queries a table of gem counts by type, and passes it and the three tables of a save
 * through the RecordFields visitor.
 */
#include "data/types/gem_level_data.h"

#include "data/store/record_fields.h"

GemLevelData GemLevelData::GetLevelData(const std::vector<int>& gemAmount) {
    Counts counts;
    for (int type = 0; type < std::ssize(gemAmount); ++type) {
        // The index is the gem type: {0, 3, 0, 2} becomes {1: 3, 3: 2}.
        if (gemAmount[type] > 0) counts[type] = gemAmount[type];
    }
    return {std::move(counts)};
}

std::optional<int> GemLevelData::LastGemRemaining() const {
    if (!GemData) return std::nullopt;
    std::optional<int> last;
    for (const auto& [type, count] : *GemData) {
        if (count == 0) continue;
        // Two types with one gem each also end here, as `last` is already set at the second.
        if (count != 1 || last) return std::nullopt;
        last = type;
    }
    return last;
}

int GemLevelData::Count(int gemType) const {
    return GemData && GemData->contains(gemType) ? GemData->at(gemType) : 0;
}

void GemLevelData::ListFields(RecordFields& field) {
    field("GemData", GemData);
    // Only a damaged text has such an entry.
    const auto isAbsurd = [](const auto& entry) {
        return std::min(entry.first, entry.second) < 0 ||
               std::max(entry.first, entry.second) > Kavrin::MAX_COUNT;
    };
    // One bad entry drops the whole table, which then counts as never made.
    if (field.IsReading() && GemData && std::ranges::any_of(*GemData, isAbsurd)) Reset();
}

void GemLevelSave::ListFields(RecordFields& field) {
    field("gemModeInfo", gemModeInfo);
    field("gemCollected", gemCollected);
    field("gemRemain", gemRemain);
}

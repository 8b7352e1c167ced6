/*
 * Holds a level's targets, which are read from a journey's definition and can be overwritten from
 * the downloaded level collection. Both the constructor and CopyData take the same five values, so
 * a target added to one belongs in the other.
 */
#include "data/content/level_data.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/log/game_log.h"
#include "data/content/journey_asset_data.h"
#include "engine/assets/fields.h"
#include "engine/base/format.h"

LevelData::LevelData(const Kavrin::JourneyLevelAssetData& source)
    : Mode(source.Mode),
      SubGameMode(source.SubGameMode),
      gemAmount(source.gemAmount),
      targetBlockScore(source.targetBlockScore),
      targetScore(source.targetScore) {}

void LevelData::CopyData(const Kavrin::JourneyLevelAssetData& source) {
    // This decides only whether a line is logged; the copy below runs either way. The log must
    // come first, while the old values are still there.
    if (Mode != source.Mode || targetScore != source.targetScore ||
        targetBlockScore != source.targetBlockScore || gemAmount != source.gemAmount) {
        GameLog::LogI(engine::Format(
            "[LevelCollection] Copy new data from cloud lastMode={0} curMode={1} lastScore={2} newScore={3} "
            "gem={4}",
            Mode, source.Mode, targetScore, source.targetScore, fmt::format("{}", gemAmount)));
    }
    Mode = source.Mode;
    SubGameMode = source.SubGameMode;
    gemAmount = source.gemAmount;
    targetBlockScore = source.targetBlockScore;
    targetScore = source.targetScore;
}

std::string LevelData::ToString() const {
    // The gem figure is the number of entries, not their sum: amounts of 5, 0 and 3 print as 3.
    return engine::Format("Mode: {0} - Gem: {1} - Score(B): {2} - Score: {3}", Mode, gemAmount.size(),
                          targetBlockScore, targetScore);
}

void LevelData::Describe(engine::Fields& fields) {
    fields("Mode", Mode)("SubGameMode", SubGameMode)("gemAmount", gemAmount);
    // Badge pictures are not read here; JourneyLevelData deals them out to levels with `hasBadge`
    // set.
    fields("targetBlockScore", targetBlockScore)("targetScore", targetScore)("hasBadge", hasBadge);
}

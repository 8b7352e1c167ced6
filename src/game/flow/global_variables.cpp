/*
 * Keeps one shared record of the level being played and answers questions about its targets.
 * Starting a level replaces its three definitions and its number together, so the getters describe
 * the same level. The definitions are only pointed to, not copied or owned.
 */
#include "game/flow/global_variables.h"

#include <fmt/format.h>

#include "core/log/game_log.h"
#include "data/content/journey.h"
#include "data/content/journey_asset.h"
#include "data/content/journey_level_data.h"
#include "engine/base/globals.h"

GlobalVariables& GlobalVariables::Instance() {
    return engine::Global<GlobalVariables>();
}

void GlobalVariables::SetJourneyLevelPlaying(const LevelData& level, int nodeIndex,
                                             const JourneyAsset* journeyAsset,
                                             const JourneyLevelData* journeyLevelData) {
    // From the map's count to the level number: node 0 is level 1.
    SetLevelDataPlaying(&level, nodeIndex + 1, journeyAsset, journeyLevelData);
}

void GlobalVariables::SetLevelDataPlaying(const LevelData* levelData, int levelIndex,
                                          const JourneyAsset* journeyAsset,
                                          const JourneyLevelData* journeyLevelData) {
    // A null level is accepted; the target getters then fall back to 0, an empty list or false.
    _levelDataPlaying = levelData;
    _journeyAssetPlaying = journeyAsset;
    _journeyLevelDataPlaying = journeyLevelData;
    _curLevelIndex = levelIndex;
    GameLog::LogI(fmt::format("[flow] SetLevelDataPlaying:{}", levelIndex));
}

const GemCollector* GlobalVariables::GetGemCollector() const {
    if (_journeyAssetPlaying) return &_journeyAssetPlaying->gemSet;
    // Before a journey asset is set, the first journey stands in; the result is null if that is
    // missing too, so callers have to check.
    const JourneyLevelData* first = Journey::Ins().GetJourneyLevelData(0);
    return first ? &first->journeyAsset.gemSet : nullptr;
}

int GlobalVariables::GetLevelTargetScore() const {
    return _levelDataPlaying ? _levelDataPlaying->targetScore : 0;
}

int GlobalVariables::GetLevelTargetBlockScore() const {
    return _levelDataPlaying ? _levelDataPlaying->targetBlockScore : 0;
}

std::vector<int> GlobalVariables::GetLevelTargetGemAmount() const {
    return _levelDataPlaying ? _levelDataPlaying->gemAmount : std::vector<int>();
}

bool GlobalVariables::IsLevelHasBadge() const {
    return _levelDataPlaying && _levelDataPlaying->hasBadge;
}

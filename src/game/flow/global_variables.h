#pragma once

#include <vector>

#include "data/types/game_mode.h"

class GemCollector;
struct JourneyAsset;
struct JourneyLevelData;
struct LevelData;

/// What is being played: the kind of play last entered, and the journey or event level with its targets.
/// The level's parts are definitions that last as long as the run; they are null until a level has started.
class GlobalVariables {
public:
    static GlobalVariables& Instance();

    GamePlay LastPlay = GamePlay::None;
    int LastScrollLevelEventIndex = -1;  // -1 for none
    bool IsCollectEventBadge = false;    // a badge waits to be collected after a win
    bool IsCollectJourneyBadge = false;

    /// By the place of the level on the journey map, which counts from 0.
    void SetJourneyLevelPlaying(const LevelData& level, int nodeIndex, const JourneyAsset* journeyAsset,
                                const JourneyLevelData* journeyLevelData);
    /// `levelIndex` counts from 1.
    void SetLevelDataPlaying(const LevelData* levelData, int levelIndex, const JourneyAsset* journeyAsset,
                             const JourneyLevelData* journeyLevelData);

    const LevelData* GetLevelDataPlaying() const { return _levelDataPlaying; }
    const JourneyAsset* GetJourneyAssetPlaying() const { return _journeyAssetPlaying; }
    const JourneyLevelData* GetJourneyLevelDataPlaying() const { return _journeyLevelDataPlaying; }
    int GetCurLeveSelected() const { return _curLevelIndex; }
    /// The gem set of the level being played, else that of the first journey.
    const GemCollector* GetGemCollector() const;

    /// 0, empty and false without a level.
    int GetLevelTargetScore() const;
    int GetLevelTargetBlockScore() const;
    std::vector<int> GetLevelTargetGemAmount() const;
    bool IsLevelHasBadge() const;

private:
    const LevelData* _levelDataPlaying = nullptr;
    const JourneyAsset* _journeyAssetPlaying = nullptr;
    const JourneyLevelData* _journeyLevelDataPlaying = nullptr;
    int _curLevelIndex = 1;
};

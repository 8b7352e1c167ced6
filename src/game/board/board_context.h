#pragma once

#include <string>
#include <vector>

#include "game/board/game_mode.h"

struct LevelDesign;

namespace engine {
class Random;
}

/// What the configuration and the player's progress ask of the next new board.
struct DealSettings {
    int stage = 1;
    int highestStage = 0;
    int numbers = 27;
    int readyPairs = 3;
    int woodBlocks = 1;                   // block mode only
    bool iceNearPairs = false;            // the first ice a player meets lies where it is easy to thaw
    const LevelDesign* design = nullptr;  // what BoardContext::ChooseDesign has answered
};

/// The gems that the game being played still needs, and how their kinds map to pictures.
struct GemSupply {
    int kindsInLevel = 0;
    std::vector<int> kindsToCollect;
    int spriteIndex = 0;
    int spriteCount = 0;

    int SuffixOf(int kind) const {
        return spriteCount > 0 ? (kind + spriteIndex) % spriteCount : kind + spriteIndex;
    }
};

/// Everything the board rules need from the game around them.
class BoardContext {
public:
    virtual ~BoardContext() = default;

    virtual engine::Random& Random() = 0;
    /// A line for the crash-report log.
    virtual void Log(const std::string& line) = 0;
    virtual int RowsInView() const = 0;
    virtual int NumberOfColors() const = 0;
    virtual bool IsTutorialPlaying() const = 0;

    /// A fill starts with this freshly drawn seed; answers the seed to use.
    virtual int BeginFill(GameMode mode, int drawnSeed) = 0;
    /// A new board is about to be dealt. In gem mode this also sets the gem records up.
    virtual DealSettings BeginDeal(GameMode mode) = 0;
    /// The fixed layout of this deal, or null. Asked after the digits are drawn, as it may re-seed the
    /// generator.
    virtual const LevelDesign* ChooseDesign(GameMode mode) = 0;
    virtual GemSupply Gems() const = 0;

    virtual int NumAdds() const = 0;
    virtual void SetNumAdds(int count) = 0;
    virtual int DefaultAdds() const = 0;
    /// Asked for the gem, block and score modes only.
    virtual bool IsGoalReached(GameMode mode) const = 0;
};

#pragma once

#include "engine/base/random.h"
#include "game/board/board_context.h"

/// Surroundings for the board rules that are set by hand, so that the rules run with no game around them.
struct PlainBoardContext final : BoardContext {
    explicit PlainBoardContext(int seed = 1) : random(seed) {}

    engine::Random random;
    DealSettings deal;
    GemSupply gems{.kindsInLevel = 3, .kindsToCollect = {0, 1, 2}, .spriteIndex = 0, .spriteCount = 5};
    int rowsInView = 10;
    int adds = 5;
    bool tutorial = false;
    bool goalReached = false;

    engine::Random& Random() override { return random; }
    void Log(const std::string& /*line*/) override {}
    int RowsInView() const override { return rowsInView; }
    int NumberOfColors() const override { return 4; }
    bool IsTutorialPlaying() const override { return tutorial; }
    int BeginFill(GameMode /*mode*/, int drawnSeed) override { return drawnSeed; }
    DealSettings BeginDeal(GameMode /*mode*/) override { return deal; }
    const LevelDesign* ChooseDesign(GameMode /*mode*/) override { return deal.design; }
    GemSupply Gems() const override { return gems; }
    int NumAdds() const override { return adds; }
    void SetNumAdds(int count) override { adds = count; }
    int DefaultAdds() const override { return 5; }
    bool IsGoalReached(GameMode /*mode*/) const override { return goalReached; }
};

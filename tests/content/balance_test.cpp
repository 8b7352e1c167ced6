/*
 * Holds simulated play to the intended balance: win rates at or above a floor, fewer wins toward
 * the end of a strip, and classic stages that a greedy player still wins with fewer adds than
 * configured.
 */
#include "balance/survey.h"
#include "data/content/game_defines_data.h"
#include "support/engine_test.h"

namespace {

using Balance = EngineTest;

constexpr int SEEDS = 100;

TEST_F(Balance, LevelsCanBeWonAndGetHarder) {
    const auto strips = balance::Survey(SEEDS);
    ASSERT_EQ(strips.size(), 9);
    for (const balance::StripResult& strip : strips) {
        SCOPED_TRACE(strip.name);
        // The first strip is held to 90, the others to 30.
        const int least = &strip == &strips.front() ? 90 : 30;
        std::array<int, 3> winsByThird{};
        for (size_t index = 0; index < strip.levels.size(); ++index) {
            const balance::LevelResult& level = strip.levels[index];
            EXPECT_GE(level.winRate, least) << "level " << index + 1;
            // A level without a designed rate counts as the floor and passes.
            EXPECT_GE(level.designedWinRate.value_or(least), least) << "the design of level " << index + 1;
            // Integer division picks the third: of 9 levels, index 2 gives 6 / 9 = 0 and index 3
            // gives 9 / 9 = 1.
            winsByThird[3 * index / strip.levels.size()] += level.winRate;
        }
        EXPECT_GT(winsByThird[0], winsByThird[1]);
        EXPECT_GT(winsByThird[1], winsByThird[2]);
    }
}

TEST_F(Balance, TheFirstClassicStagesLeaveAddRowsToSpare) {
    balance::Conditions conditions = balance::ConfiguredConditions();
    // Winning with two fewer than configured shows that two are to spare.
    conditions.addsPerStage -= 2;
    for (const LevelDesign& design : Kavrin::GameDefinesData::Ins().ClassicStageCollection.ListLevelDesign) {
        const balance::Challenge stage{.mode = GameMode::Classic, .gems = {}, .design = &design};
        EXPECT_TRUE(balance::GreedyPlayerWins(stage, conditions, 1)) << design.LevelName;
    }
}

}  // namespace

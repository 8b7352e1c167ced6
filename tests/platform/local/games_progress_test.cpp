/*
 * Checks the score table and the step counts after a trip through JSON, and the empty state that a
 * damaged text gives.
 */
#include "platform/local/games/games_progress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::GamesProgress;

std::vector<std::pair<int64_t, int>> ScoresAndDays(const GamesProgress& progress) {
    std::vector<std::pair<int64_t, int>> entries;
    for (const auto& entry : progress.Scores("best")) entries.emplace_back(entry.score, entry.day.Day());
    return entries;
}

TEST(GamesProgress, KeepsTheBestScoreOfEachOfTheFiveBestDays) {
    GamesProgress progress;
    // Day 1 keeps 10 over 0 and day 2 keeps 25 over 20. Day 3 ties with day 2 at 25, and the
    // earlier day holds the fifth place.
    const std::vector<std::pair<int64_t, int>> reports{{0, 1},  {10, 1}, {20, 2}, {25, 2}, {25, 3},
                                                       {40, 4}, {50, 5}, {60, 6}, {70, 7}};
    for (const auto& [score, day] : reports) progress.AddScore("best", score, {2026, 3, day, 9});

    const std::vector<std::pair<int64_t, int>> expected{{70, 7}, {60, 6}, {50, 5}, {40, 4}, {25, 2}};
    EXPECT_EQ(ScoresAndDays(GamesProgress::FromJson(progress.ToJson())), expected);
}

TEST(GamesProgress, StartsAfreshFromADamagedText) {
    // The last text has valid steps but broken scores; the steps are dropped with them, so nothing
    // is taken over in part.
    for (const char* text :
         {"", "[1]", R"({"steps": {"a": "x"}})", R"({"steps": {"a": 2}, "scores": {"best": [4]}})"}) {
        const GamesProgress progress = GamesProgress::FromJson(text);
        EXPECT_EQ(progress.Steps("a"), 0) << text;
        EXPECT_THAT(progress.Scores("best"), testing::IsEmpty()) << text;
    }
}

}  // namespace

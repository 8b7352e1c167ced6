/*
 * Compares the constants for achievements and leaderboards with the ids in the games catalogue.
 * Order is free, but the match is one to one, so a missing, extra or repeated id fails.
 */
#include "services/games/agk_constants.h"

#include <gmock/gmock.h>

#include "engine/assets/json_file.h"

TEST(AGKConstants, ListsExactlyTheKeysOfTheCatalogue) {
    const auto catalogue = *engine::ReadJsonFile(*engine::BuiltInAssets(), "GameAssets/GamesCatalogue.json");
    const auto keysOf = [&catalogue](const char* section) {
        std::vector<std::string> keys;
        for (const auto& entry : catalogue[section]) keys.push_back(entry["id"]);
        return keys;
    };
    EXPECT_THAT(keysOf("achievements"), testing::UnorderedElementsAreArray(AGKConstants::ACHIEVEMENTS));
    EXPECT_THAT(keysOf("leaderboards"), testing::UnorderedElementsAreArray(AGKConstants::LEADERBOARDS));
}

/*
 * Checks how days and journey levels are matched with level designs and what special events answer
 * at and beyond the ends of their lists. The first two tests expect the choice to follow from the
 * day or the level alone, and draw from the global random generator to see what a look-up does to
 * it. The last test fills its own defines object step by step, so each title expectation rests on
 * the lists set before it.
 */
#include "data/content/game_defines_data.h"

#include "data/data_test.h"
#include "engine/base/random.h"

namespace Kavrin {
namespace {

using GameDefinesTest = DataTest;

int NextDraw() {
    return engine::Global<engine::Random>().Range(0, 1 << 30);
}

TEST_F(GameDefinesTest, ADayAlwaysGetsTheSameDesignAndAboutTheConfiguredShareIsDesigned) {
    const auto& defines = GameDefinesData::Ins();
    int designed = 0;
    std::set<const LevelDesign*> designs;
    for (engine::DateTime day(2026, 1, 1); day.Year() == 2026; day = day.AddDays(1)) {
        const bool isDesigned = defines.IsUsingLevelManual(GamePlay::Daily, day);
        // This draw and the later one both follow a look-up for the same day. Equal numbers mean
        // that the look-up leaves the global generator in a state fixed by that day.
        const int drawAfter = NextDraw();
        const LevelDesign* design = defines.GetLevelDesignScore(GamePlay::Daily, day);
        clock->Advance(engine::TimeSpan::FromSeconds(0.123));
        EXPECT_EQ(defines.GetLevelDesignScore(GamePlay::Daily, day.AddHours(5)), design);
        EXPECT_EQ(defines.IsUsingLevelManual(GamePlay::Daily, day), isDesigned);
        EXPECT_EQ(NextDraw(), drawAfter);
        designed += isDesigned;
        designs.insert(design);
    }
    // 2026 has 365 days, so 109.5 are expected and 80 to 139 pass.
    EXPECT_NEAR(designed, 365 * 0.3, 30);
    EXPECT_EQ(designs.size(), defines.JourneyScoreCollection.ListLevelDesign.size());
}

TEST_F(GameDefinesTest, AJourneyLevelIsPickedByItsOwnSeedAndNoChanceLeavesTheGeneratorAlone) {
    RestartWithRemote(R"({"PerLevelManualDaily": 0, "PerLevelManualJourney": 50})");
    Profile().currentJourneyEvent = 2;
    for (int level = 1; level <= 20; ++level) {
        Profile().journeyLevelToPlay = level;
        // With journey 2, level 7 is decided by a generator seeded with 2007.
        EXPECT_EQ(GameDefinesData::Ins().IsUsingLevelManual(GamePlay::Journey, {}),
                  engine::Random(2000 + level).Range(0, 100) < 50);
    }
    // A copy, so drawing from it later does not move the global generator.
    engine::Random untouched = engine::Global<engine::Random>();
    EXPECT_FALSE(GameDefinesData::Ins().IsUsingLevelManual(GamePlay::Daily, clock->Now()));
    EXPECT_FALSE(GameDefinesData::Ins().IsUsingLevelManual(GamePlay::SpecialEvent, clock->Now()));
    EXPECT_EQ(NextDraw(), untouched.Range(0, 1 << 30));
}

TEST_F(GameDefinesTest, EventLookUpsCountBadgesAndFallBack) {
    GameDefinesData defines;
    SpecialEventData& event = defines._specialEventAssets.ListSpecialEventData.emplace_back();
    event.EventID = "fair";
    event.JourneyLevelData.emplace().levelDatas.resize(10);
    for (const int level : {0, 3, 5}) event.JourneyLevelData->levelDatas[level].hasBadge = true;
    // The badge at index 0 is not counted: level 4 has the one at 3 behind it, level 99 those at 3
    // and 5.
    for (const auto& [level, badge] : std::map<int, int>{{-1, 0}, {0, 0}, {4, 1}, {99, 2}}) {
        EXPECT_EQ(defines.GetCountBadgeInEventLevel("fair", level), badge);
    }
    EXPECT_FALSE(defines.GetSpecialEventLevelData("fair", 10) ||
                 defines.GetSpecialEventLevelData("fair", -1));
    EXPECT_FALSE(event.DecorationSet.GetDecorPrefab(7) || defines.GetLevelDesign(GameMode::Gem) ||
                 defines.GetTileFrame());

    Profile().Language = "Vietnamese";
    EXPECT_EQ(event.GetTitle(), "");
    event.TitlesForLanguage = {"Fair"};
    EXPECT_EQ(event.GetTitle(), "Fair");
    // A list with an entry for the language goes before the event's shorter one.
    event.JourneyLevelData->TitlesForLanguage.assign(10, "from the strip");
    EXPECT_EQ(event.GetTitle(), "from the strip");
    // Growing the list keeps "Fair" at index 0 and fills 1 to 9.
    event.TitlesForLanguage.resize(10, "Hội chợ");
    EXPECT_EQ(event.GetTitle(), "Hội chợ");
}

}  // namespace
}  // namespace Kavrin

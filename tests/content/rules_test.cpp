// The rules of docs/content.md, which the game relies on without checking them.
#include <algorithm>
#include <set>

#include "data/content/calendar_ref.h"
#include "data/content/game_defines_data.h"
#include "data/content/journey.h"
#include "engine/locale/localization.h"
#include "game/board/board_grid.h"
#include "support/engine_test.h"

namespace {

using Rules = EngineTest;
using engine::Picture;
using Kavrin::GameDefinesData;
using testing::Each;
using testing::Gt;
using testing::SizeIs;

// Pictures count by name, so a repeated picture counts once and an unset one not at all. Names a,
// a, b and one unset picture give 2. A comparison with an exact number therefore catches both a
// gap and a duplicate.
size_t CountDistinct(const std::vector<Picture>& pictures) {
    std::set<std::string> names;
    for (const Picture& picture : pictures) {
        if (picture) names.insert(picture.Name());
    }
    return names.size();
}

// The mode decides which target must be filled in: one to three gem amounts above zero, a block
// score, or a score. The last branch takes in whatever mode is left, so a Classic level in a strip
// fails there.
void CheckLevel(const LevelData& level) {
    if (level.Mode == GameMode::Gem) {
        EXPECT_THAT(level.gemAmount, testing::AllOf(SizeIs(Gt(0)), SizeIs(testing::Le(3)), Each(Gt(0))));
    } else if (level.Mode == GameMode::Block) {
        EXPECT_GT(level.targetBlockScore, 0);
    } else {
        EXPECT_EQ(level.Mode, GameMode::Score);
        EXPECT_GT(level.targetScore, 0);
    }
    // A sub-mode may go with a Score level alone; Gem and Block levels must leave it at None.
    EXPECT_TRUE(level.SubGameMode == SubGameMode::None || level.Mode == GameMode::Score);
}

void CheckStrip(const JourneyLevelData& strip) {
    // On a short strip this assertion leaves CheckStrip, so back() below is not reached with an
    // empty list. The caller's loop still goes on to the next strip.
    ASSERT_GE(strip.levelDatas.size(), 12);
    for (const LevelData& level : strip.levelDatas) {
        SCOPED_TRACE(level.ToString());
        CheckLevel(level);
    }
    EXPECT_TRUE(strip.levelDatas.back().hasBadge);
    EXPECT_TRUE(engine::Global<engine::Localization>().HasTerm(strip.description));

    const JourneyAsset& art = strip.journeyAsset;
    // The division drops the remainder: 12 levels and 13 levels both need 6 different theme
    // images.
    EXPECT_GE(CountDistinct(art.themeImages), strip.levelDatas.size() / 2);
    // Each level with a badge needs an empty-badge picture of its own. Two badges that share a
    // picture make the left side too small.
    EXPECT_EQ(CountDistinct(art.sprBadgeEmpty),
              std::ranges::count(strip.levelDatas, true, &LevelData::hasBadge));
    EXPECT_GE(CountDistinct(art.sprBadgeSlot), 1);
    // Just the lengths are compared here, so unlike the lines around it this one accepts repeated
    // pictures.
    EXPECT_EQ(art.sprBadgeFill.size(), art.sprBadgeSlot.size());
    EXPECT_GE(CountDistinct(art.gemSet.ListGem()), 3);
    EXPECT_GE(CountDistinct(strip.obstacleSet), 1);
    const auto& markers = art.sprSetLevelIndicator;
    // Six pictures with six different names: one that is unset, or that serves in two places,
    // brings the count down to 5.
    EXPECT_EQ(CountDistinct({art.unlockingThemeImage, art.gateDecorImage, art.JourneyShortcutAsset.TopBG,
                             markers.sprLevelNormal, markers.sprLevelCurrent, markers.sprLevelCompleted}),
              6);
}

// A cell with a negative Number is a special one, and its kind is the number without the sign: -2
// is kind 2. The mode comes from the caller, because it decides how special cells and RuleWin are
// judged.
void CheckDesign(const LevelDesign& design, GameMode mode) {
    SCOPED_TRACE(design.LevelName);
    EXPECT_GE(design.GetListLevelFixNumber().size(), 27);
    std::set<int> specials;
    std::set<int> rows;
    std::set<int> rowsWithNumbers;
    for (const LevelCell& cell : design.GetListLevelFixGem()) {
        rows.insert(cell.PosY);
        if (cell.Number < 0) specials.insert(-cell.Number);
        // In Gem mode a special cell is enough to fill a row. In the other modes a row that holds
        // nothing but negative cells gets into rows but not into this set, and the comparison
        // below fails.
        if (cell.Number >= 0 || mode == GameMode::Gem) rowsWithNumbers.insert(cell.PosY);
    }
    EXPECT_EQ(rowsWithNumbers, rows);
    if (mode == GameMode::Gem) {
        EXPECT_THAT(design.RuleWin, testing::MatchesRegex(R"([1-9][0-9]*(\|[1-9][0-9]*){0,2})"));
        // The bars separate the amounts, so "5|10" has one bar and two kinds. The special cells
        // must then show exactly two different kinds, none above 2, which leaves just 1 and 2: no
        // gem goes without a cell and no cell without an amount.
        const auto kinds = std::ranges::count(design.RuleWin, '|') + 1;
        EXPECT_THAT(specials, testing::AllOf(SizeIs(kinds), Each(testing::Le(kinds))));
        return;
    }
    // Gem designs have returned by now. Of the rest, a Block design must have special cells and a
    // Classic or Score design must have none.
    EXPECT_EQ(specials.empty(), mode != GameMode::Block);
    if (mode != GameMode::Classic) {
        EXPECT_THAT(design.RuleWin, testing::MatchesRegex("[1-9][0-9]*"));
    }
}

TEST_F(Rules, Journeys) {
    const auto& journeys = Journey::Ins().journeyLevelData;
    // The exact size also keeps the three indexes at the end of the test within the list.
    ASSERT_THAT(journeys, SizeIs(6));
    for (const JourneyLevelData& journey : journeys) {
        SCOPED_TRACE(journey.title);
        CheckStrip(journey);
        // A journey of 36 levels must therefore last at least 12 days.
        EXPECT_LE(journey.LevelCount(), 3 * journey.durationInDays) << "three levels a day should do";
    }
    // The analytics milestones are the ends of these three.
    for (int index = 0; index < 3; ++index) EXPECT_EQ(journeys[index].LevelCount(), 12 * (index + 1));
}

TEST_F(Rules, Events) {
    const auto& events = GameDefinesData::Ins()._specialEventAssets.ListSpecialEventData;
    ASSERT_GE(events.size(), 3);
    for (const SpecialEventData& event : events) {
        SCOPED_TRACE(event.EventID);
        // The pointer is dereferenced in the next line. A missing strip ends the whole test, so
        // the events after it are not checked in that run.
        ASSERT_TRUE(event.JourneyLevelData);
        CheckStrip(*event.JourneyLevelData);
        const auto& levels = event.JourneyLevelData->levelDatas;
        // With logical_and as its predicate, adjacent_find looks for two neighbouring levels that
        // both have a badge. Reaching the end means that badges are never in consecutive levels.
        EXPECT_TRUE(std::ranges::adjacent_find(levels, std::logical_and(), &LevelData::hasBadge) ==
                    levels.end());
        EXPECT_THAT(event.TitlesForLanguage, testing::AllOf(SizeIs(10), Each(testing::Ne(""))));
        EXPECT_EQ(event.JourneyLevelData->TitlesForLanguage, event.TitlesForLanguage);
        // This is the event's own badge set, apart from the one in the strip's journeyAsset that
        // CheckStrip has counted. Both must match the number of badges.
        EXPECT_EQ(CountDistinct(event.BadgeSet.sprBadgeEmpty),
                  std::ranges::count(levels, true, &LevelData::hasBadge));
        EXPECT_EQ(CountDistinct(event.Gate), 2);
    }
}

TEST_F(Rules, Designs) {
    const auto& defines = GameDefinesData::Ins();
    // The table ties each collection to the mode that its designs are judged by, so a design put
    // into the wrong collection is held to that collection's rules.
    for (const auto& [mode, collection] : {std::pair{GameMode::Classic, &defines.ClassicStageCollection},
                                           {GameMode::Score, &defines.JourneyScoreCollection},
                                           {GameMode::Gem, &defines.JourneyGemCollection},
                                           {GameMode::Block, &defines.JourneyBlockCollection}}) {
        EXPECT_GE(collection->ListLevelDesign.size(), mode == GameMode::Classic ? 3 : 20);
        for (const LevelDesign& design : collection->ListLevelDesign) CheckDesign(design, mode);
    }
}

TEST_F(Rules, Themes) {
    using Kavrin::Themes::ThemeDataSO;
    const auto& themes = GameDefinesData::Ins().GetAllThemeData();
    // The first theme is read without a further check, so the list must be known to have one.
    ASSERT_GE(themes.size(), 6);
    EXPECT_EQ(themes[0].Type, ThemeDataSO::ThemType::Free);
    EXPECT_THAT(themes,
                testing::Contains(testing::Field(&ThemeDataSO::ThemeName, testing::StrCaseEq("mahjong"))));
    for (const ThemeDataSO& theme : themes) {
        SCOPED_TRACE(theme.ThemeName);
        for (const auto* digits :
             {&theme.ThemeNumberIcons, &theme.ThemeNumberInActiveIcons, &theme.ThemeNumberGemIcons}) {
            ASSERT_THAT(*digits, SizeIs(10));
            for (int digit = 1; digit <= 9; ++digit) {
                // The index in the list is the digit itself, which is why ten pictures are needed
                // for nine digits; slot 0 is not looked at. The slash keeps a name that ends in
                // "/11" from passing as digit 1.
                EXPECT_THAT((*digits)[digit].Name(), testing::EndsWith("/" + std::to_string(digit)));
            }
        }
        // Seven parts, seven names: a theme may not leave one of them unset or use one picture for
        // two of them.
        EXPECT_EQ(CountDistinct({theme.ThemeIcon, theme.BlockNormal, theme.BlockSelected, theme.FrameBlock,
                                 theme.BoardDarkBackground, theme.BorderBackground, theme.ThemeBackground}),
                  7);
    }
}

TEST_F(Rules, EveryMonthHasItsOwnTrophyLitAndDark) {
    const auto& collections = CalendarRef::Ins().YearlyTrophyCollections;
    ASSERT_GE(collections.size(), 2);
    for (const TrophyCollectionData& collection : collections) {
        // The pictures are gathered anew for each year, so a picture may come back in another year
        // but not twice in the same one. At two pictures a month, 24 names take twelve months.
        std::vector<Picture> pictures;
        for (const TrophyData& month : collection.MonthData)
            pictures.insert(pictures.end(), {month.TrophyOnImg, month.TrophyOffImg});
        EXPECT_EQ(CountDistinct(pictures), 24) << collection.year;
    }
}

}  // namespace

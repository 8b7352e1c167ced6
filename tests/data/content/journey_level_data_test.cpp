/*
 * Checks the titles, level look-ups and badges of journeys, and the trophy pictures of the
 * calendar. Titles depend on the language in the profile, so the tests set it before they ask.
 * Out-of-range questions are expected to give an empty answer instead of a neighbouring entry.
 */
#include "data/content/journey_level_data.h"

#include "data/content/calendar_ref.h"
#include "data/content/journey.h"
#include "data/data_test.h"
#include "engine/locale/localization.h"

namespace {

using JourneyDefinitionTest = DataTest;

TEST_F(JourneyDefinitionTest, FindsATitleInThePlayersLanguage) {
    // Has to be read before the language changes: it is the title's text in the starting language,
    // which the look-up must recognise and give back in German.
    const std::string second = engine::Translate("TXT_JOURNEY_TITLE_1");
    Profile().SetLanguageOnStart("German");
    const auto titleOf = [](std::vector<std::string> titles, bool specialEvent) {
        JourneyLevelData journey;
        journey.TitlesForLanguage = std::move(titles);
        return journey.GetTitle(specialEvent);
    };
    EXPECT_EQ(titleOf({"en", "vi", "ar", "es", "fr", "de", "id", "zh", "ru", "pt"}, false), "de");
    EXPECT_EQ(titleOf({second}, false), engine::Translate("TXT_JOURNEY_TITLE_1"));
    // Text that matches no known title falls back to the first one for a journey, while a special
    // event keeps it as written.
    EXPECT_EQ(titleOf({"Unknown"}, false), engine::Translate("TXT_JOURNEY_TITLE_0"));
    EXPECT_EQ(titleOf({"Unknown"}, true), "Unknown");
    EXPECT_EQ(titleOf({}, true), "");
}

TEST_F(JourneyDefinitionTest, TheTrackingTitleIsEnglishInEveryLanguage) {
    Profile().SetLanguageOnStart("Russian");
    EXPECT_EQ(Journey::Ins().Current()->GetTitleForTracking(), "sunny_coast");
    JourneyLevelData written;
    // Letters become lower case, spaces become underscores, and "#" and "!" are dropped.
    written.TitlesForLanguage = {"Lucky Star #1!"};
    EXPECT_EQ(written.GetTitleForTracking(), "lucky_star_1");
}

TEST_F(JourneyDefinitionTest, AnswersNothingOutsideItsLists) {
    const Journey& journeys = Journey::Ins();
    for (const int index : {-1, journeys.GetCountJourney(), 10000})
        EXPECT_FALSE(journeys.GetJourneyLevelData(index));
    EXPECT_FALSE(journeys.Current()->GetLastJourneyPlayed());
    // One past the last level means that the journey is finished: nothing is current, and the last
    // level is the one played before.
    Profile().journeyLevelToPlay = journeys.LevelCount() + 1;
    EXPECT_FALSE(journeys.Current()->GetCurJourneyPlayed());
    EXPECT_EQ(journeys.Current()->GetLastJourneyPlayed(), &journeys.Current()->levelDatas.back());
}

TEST_F(JourneyDefinitionTest, EveryBadgeLevelGetsTheNextBadge) {
    const JourneyLevelData& journey = *Journey::Ins().GetJourneyLevelData(1);
    std::vector<engine::Picture> dealt;
    for (const int index : journey.GetListBadgePosition()) {
        dealt.push_back(journey.levelDatas[index].badge());
        EXPECT_TRUE(journey.levelDatas[index].badgeSlot && journey.levelDatas[index].badgeFill);
    }
    // Equal lists also mean that there are as many badge levels as pictures.
    EXPECT_EQ(dealt, journey.journeyAsset.sprBadgeEmpty);
}

TEST_F(JourneyDefinitionTest, LaterYearsTakeTurnsWithTheTrophyCollections) {
    // A copy, so that shortening its list below leaves the shared calendar as it is.
    CalendarRef calendar = CalendarRef::Ins();
    EXPECT_EQ(calendar.GetTrophyImage(2025, 3, true).Name(), "trophies/b/03_on");
    EXPECT_EQ(calendar.GetTrophyImage(2026, 12, false).Name(), "trophies/a/12_off");
    EXPECT_EQ(calendar.GetTrophyImage(2027, 1, true).Name(), "trophies/b/01_on");
    EXPECT_FALSE(calendar.GetTrophyImage(2026, 13, true));
    // With one collection left, 2027 has to use "a" where it had "b".
    calendar.YearlyTrophyCollections.resize(1);
    EXPECT_EQ(calendar.GetTrophyImage(2027, 1, true).Name(), "trophies/a/01_on");
}

}  // namespace

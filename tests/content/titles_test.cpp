/*
 * Plays the game in each language to see that the titles of journeys and events are shown whole.
 * StartAfresh launches the game with one journey or event, the test then reads the title from the
 * game's data and follows it from the announcement to the places behind it, and ExpectFits checks
 * it at each stop. Discard must end each round, so that the next launch does not find the data of
 * the last one.
 */
#include "data/content/game_defines_data.h"
#include "data/content/journey.h"
#include "data/content/language_defines.h"
#include "support/play_test.h"

namespace {

// A title must also be short enough for the home card to show it whole.
class Titles : public PlayTest, public testing::WithParamInterface<LanguageDefines::CultureInfo> {
protected:
    void StartAfresh(const nlohmann::json& event, int journey) {
        SetRemote({{"ConditionUnlockJourney", 0}, {"SpecialEvent", event}});
        LaunchToHome({{"Language", GetParam().language},
                      {"IsAutoCheckLanguage", true},
                      {"currentJourneyEvent", journey}});
    }

    // The game quits before its files are removed, so that it is not running while they go. The
    // folder itself stays and is merely emptied.
    void Discard() {
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
            std::filesystem::remove_all(entry);
    }

    // Both checks are needed: a title that is not shown at all does not overflow either, and would
    // pass the second one.
    void ExpectFits(const std::string& title) {
        Wait(2);
        EXPECT_TRUE(HasText(title)) << title << ". " << Situation();
        EXPECT_THAT(OverflowingTexts(), testing::IsEmpty());
    }
};

TEST_P(Titles, OfJourneysFitTheAnnouncementTheCardAndTheMap) {
    for (int journey = 0; journey < 6; ++journey) {
        StartAfresh({{"Enabled", false}}, journey);
        // Read after the launch, since the title depends on the language that the game was started
        // with.
        const std::string title = Journey::Ins().GetJourneyLevelData(journey)->GetTitle(false);
        AwaitDialog("UnlockJourney");
        ExpectFits(title);
        Click("close");
        ExpectFits(title);
        Click("tab_journey");
        ExpectFits(title);
        Discard();
    }
}

TEST_P(Titles, OfEventsFitTheAnnouncementAndTheCard) {
    for (const char* id : {"lantern_night", "blossom_festival", "harvest_fair"}) {
        StartAfresh({{"EventID", id},
                     {"StartDate", "01/03/2026 00:00:00"},
                     {"EndDate", "12/03/2026 00:00:00"},
                     {"Enabled", true}},
                    0);
        const std::string title = Kavrin::GameDefinesData::Ins().GetSpecialEventData(id)->GetTitle();
        // The journey's announcement comes up first and has to be closed before the event's own
        // one can be awaited.
        AwaitDialog("UnlockJourney");
        Click("close");
        AwaitDialog("UnlockEvent");
        ExpectFits(title);
        Click("close");
        ExpectFits(title);
        Discard();
    }
}

// The language becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Every, Titles, testing::ValuesIn(LanguageDefines::CultureInfos),
                         [](const auto& test) { return std::string(test.param.language); });

}  // namespace

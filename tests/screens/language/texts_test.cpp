/*
 * Checks how text is adapted to the selected language: mirrored placeholders, date order and card
 * title length. Most checks first call Speak, which sets the language in the global Localization,
 * and then compare what the static formatting functions return. The language stays set until the
 * next Speak, so the order of statements inside a test matters.
 */
#include "screens/language/texts.h"

#include "screens/cards/timed_card.h"
#include "screens/language/date_text.h"
#include "support/engine_test.h"

namespace {

class TextsTest : public EngineTest {
protected:
    static void Speak(std::string_view language) {
        engine::Global<engine::Localization>().SetLanguage(language);
    }
};

TEST_F(TextsTest, MirroredPlaceholdersAreMendedAndOrdinaryOnesLeftAlone) {
    // This must run before Speak: the same text is left alone here and mended once Arabic is
    // selected.
    EXPECT_EQ(PanelChangeLanguage::FixRtlParentheses("}0{"), "}0{");
    Speak("Arabic");
    // In "{0}1{1}" the middle part "}1{" looks like a mirrored placeholder but belongs to two
    // ordinary ones, so a plain search and replace would break it.
    const std::map<std::string, std::string> cases{{"المستوى }0{", "المستوى {0}"},
                                                   {"}0{ و }1:D2{", "{0} و {1:D2}"},
                                                   {"{0}1{1}", "{0}1{1}"},
                                                   {"{0} }1{", "{0} {1}"},
                                                   {"} {", "} {"},
                                                   {"}", "}"}};
    for (const auto& [text, mended] : cases) EXPECT_EQ(PanelChangeLanguage::FixRtlParentheses(text), mended);
    EXPECT_EQ(FormatTerm("TXT_LEVEL_X", 7), "المستوى 7");
}

// The home card's date, the daily game's, a month's heading and a day's title. Arabic reads from the right
// and leads with the year, or with the month in the game.
TEST_F(TextsTest, ADateKeepsTheOrderOfItsLanguage) {
    // A one-digit day shows the padding: 07 in most forms, but a bare 7 in the Arabic game form.
    const engine::DateTime date(2026, 3, 7);
    struct Case {
        const char* language;
        const char* card;
        const char* game;
        const char* heading;
        const char* title;
    };
    const Case cases[] = {
        {"English", "07 Mar 26", "Mar 07", "MARCH 2026", "07 Mar 2026"},
        {"French", "07 mars 26", "07 mars", "MARS 2026", "07 mars 2026"},
        {"Russian", "07 мар. 26", "07 мар.", "МАРТ 2026", "07 мар. 2026"},
        {"Arabic", "26 مارس 07", "مارس 7", "2026 مارس", "2026 مارس 07"},
    };
    for (const Case& expected : cases) {
        Speak(expected.language);
        EXPECT_EQ(DateText::DayMonthShortYear(date), expected.card) << expected.language;
        EXPECT_EQ(DateText::ShortMonthDay(date), expected.game) << expected.language;
        EXPECT_EQ(DateText::MonthYearTitle(date), expected.heading) << expected.language;
        EXPECT_EQ(DateText::DayShortMonthYear(date), expected.title) << expected.language;
    }
}

TEST_F(TextsTest, ACardTitleIsCutToTheDailyTitlesLengthAndKeepsItsBeginning) {
    // Length is counted in characters, not bytes: this title has 15 characters but 16 bytes in
    // UTF-8. The next has 16, so 12 are kept and three dots bring it back to 15. In Arabic 10
    // characters and the dots remain.
    EXPECT_EQ(TimedCard::ShortenTitle("Fifteen létters"), "Fifteen létters");
    EXPECT_EQ(TimedCard::ShortenTitle("Sixteen létters!"), "Sixteen létt...");
    Speak("Arabic");
    EXPECT_EQ(TimedCard::ShortenTitle("الغابة الهامسة الكبيرة"), "الغابة اله...");
    Speak("Chinese");
    EXPECT_EQ(TimedCard::ShortenTitle("一二三四五六七八"), "一二三四五六七八");
}

}  // namespace

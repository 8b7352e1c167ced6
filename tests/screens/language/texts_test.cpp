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
    EXPECT_EQ(PanelChangeLanguage::FixRtlParentheses("}0{"), "}0{");
    Speak("Arabic");
    const std::map<std::string, std::string> cases{{"المستوى }0{", "المستوى {0}"},
                                                   {"}0{ و }1:D2{", "{0} و {1:D2}"},
                                                   {"{0}1{1}", "{0}1{1}"},
                                                   {"{0} }1{", "{0} {1}"},
                                                   {"} {", "} {"},
                                                   {"}", "}"}};
    for (const auto& [text, mended] : cases) EXPECT_EQ(PanelChangeLanguage::FixRtlParentheses(text), mended);
    EXPECT_EQ(FormatTerm("TXT_LEVEL_X", 7), "المستوى 7");
}

// The home card's date and the daily game's date; Arabic leads with the year, or the month, and reads from
// the right.
TEST_F(TextsTest, AShortDateKeepsTheOrderOfItsLanguage) {
    const engine::DateTime date(2026, 3, 7);
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"English", "07 Mar 26", "Mar 07"},
        {"French", "07 mars 26", "07 mars"},
        {"Arabic", "26 مارس 07", "مارس 7"},
    };
    for (const auto& [language, card, day] : cases) {
        Speak(language);
        EXPECT_EQ(DateText::DayMonthShortYear(date), card) << language;
        EXPECT_EQ(DateText::ShortMonthDay(date), day) << language;
    }
}

TEST_F(TextsTest, AMonthsHeadingAndADaysTitleLeadWithTheYearInArabic) {
    const engine::DateTime date(2026, 3, 5);
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"English", "MARCH 2026", "05 Mar 2026"},
        {"Russian", "МАРТ 2026", "05 мар. 2026"},
        {"Arabic", "2026 مارس", "2026 مارس 05"},
    };
    for (const auto& [language, heading, title] : cases) {
        Speak(language);
        EXPECT_EQ(DateText::MonthYearTitle(date), heading) << language;
        EXPECT_EQ(DateText::DayShortMonthYear(date), title) << language;
    }
}

TEST_F(TextsTest, ACardTitleIsCutToTheDailyTitlesLengthAndKeepsItsBeginning) {
    EXPECT_EQ(TimedCard::ShortenTitle("Fifteen létters"), "Fifteen létters");
    EXPECT_EQ(TimedCard::ShortenTitle("Sixteen létters!"), "Sixteen létt...");
    Speak("Arabic");
    EXPECT_EQ(TimedCard::ShortenTitle("الغابة الهامسة الكبيرة"), "الغابة اله...");
    Speak("Chinese");
    EXPECT_EQ(TimedCard::ShortenTitle("一二三四五六七八"), "一二三四五六七八");
}

}  // namespace

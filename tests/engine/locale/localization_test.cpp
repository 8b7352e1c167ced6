/*
 * Checks the shipped translations against the English table, then switching languages, the names
 * and date formats of cultures, and the cutting of UTF-8 text. The table check reads the text
 * files directly, while the switching test goes through the engine's global localization.
 */
#include "engine/locale/localization.h"

#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_source.h"
#include "engine/locale/characters.h"
#include "engine/locale/culture.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using LocalizationTest = EngineTest;

/// Each term with the placeholders in its text.
std::map<std::string, std::set<std::string>> Placeholders(const std::string& language) {
    // Takes the brace and number but not what follows, so "{0}" and "{0:D2}" both count as "{0".
    const std::regex placeholder(R"(\{\d+)");
    const auto table =
        nlohmann::json::parse(BuiltInAssets()->Read("texts/" + language + ".json").value_or(""));
    std::map<std::string, std::set<std::string>> terms;
    for (const auto& [term, value] : table.items()) {
        const std::string text = value;
        EXPECT_FALSE(text.empty()) << term << " in " << language;
        // A set drops repeats and order, so a translation may move a placeholder or use it twice,
        // but not lose or invent one.
        terms[term] = {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
    }
    return terms;
}

TEST_F(LocalizationTest, EveryLanguageHasTheEnglishTermsAndTheirPlaceholders) {
    const auto english = Placeholders("English");
    for (const std::string language : {"Vietnamese", "Arabic", "Spanish", "French", "German", "Indonesian",
                                       "Chinese", "Russian", "Portuguese"}) {
        EXPECT_TRUE(Global<Localization>().HasLanguage(language));
        // Whole maps are compared: a missing term, a surplus one or a different placeholder each
        // fails the language.
        EXPECT_THAT(Placeholders(language), testing::ContainerEq(english)) << language;
    }
}

TEST_F(LocalizationTest, SwitchesOnlyToAKnownLanguageAndReportsAMissingTerm) {
    auto& localization = Global<Localization>();
    int changes = 0;
    localization.OnLanguageChanged.Connect(WholeRun(), [&] { ++changes; });
    EXPECT_EQ(Translate("TXT_PLAY"), "Play");

    localization.SetLanguage("Arabic");
    // Not a known language, so Arabic stays in force and the count at 1. This raises no error
    // either: the list taken below holds just the missing term.
    localization.SetLanguage("../settings");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(localization.IsRightToLeft());
    EXPECT_EQ(Translate("TXT_PLAY"), "العب");

    // A missing term is shown as its own key.
    EXPECT_EQ(Translate("TXT_NO_SUCH_TERM"), "TXT_NO_SUCH_TERM");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("TXT_NO_SUCH_TERM")));
}

TEST(Culture, NamesGregorianMonthsAndDays) {
    // Months count from 1, days from 0 for Sunday, hence the "D" of dimanche and 6 for Saturday.
    EXPECT_EQ(Culture("en-US").ShortMonthName(3), "Mar");
    EXPECT_EQ(Culture("ar-SA").MonthName(3), "مارس");
    // Upper case has to work beyond ASCII.
    EXPECT_EQ(Culture("ru-RU").ToUpper(Culture("ru-RU").MonthName(3)), "МАРТ");
    EXPECT_EQ(Culture("fr-FR").NarrowDayName(0), "D");
    EXPECT_EQ(Culture("en-US").ShortDayName(6), "Sat");
    EXPECT_EQ(Culture("en-US").MonthName(13), "");
}

TEST(Culture, WritesADateAndTimeInItsOwnOrderWithLatinDigits) {
    // Day, month, minute and second have one digit and the hour is past noon, so the cases show
    // the order, the padding and the 12 or 24 hour clock of each culture.
    const DateTime moment(2026, 3, 5, 13, 7, 9);
    const std::pair<const char*, const char*> cases[] = {
        {"en-US", "3/5/2026 1:07:09 PM"}, {"fr-FR", "05/03/2026 13:07:09"}, {"de-DE", "5.3.2026 13:07:09"},
        {"zh-CN", "2026/3/5 13:07:09"},   {"ar-SA", "5/3/2026 1:07:09 م"},
    };
    for (const auto& [culture, text] : cases)
        EXPECT_EQ(Culture(culture).DateAndTime(moment), text) << culture;
    // Midnight is 12 on a 12-hour clock, not 0.
    EXPECT_EQ(Culture("en-US").DateAndTime(DateTime(2026, 3, 5)), "3/5/2026 12:00:00 AM");
}

TEST(Characters, AreNeverCutInTwo) {
    // These take 1, 2, 3 and 4 bytes in UTF-8: ten bytes, yet four characters.
    EXPECT_EQ(CountCharacters("aé中🙂"), 4);
    EXPECT_EQ(FirstCharacters("🙂é中a", 2), "🙂é");
    // A count beyond the end gives the whole text.
    EXPECT_EQ(FirstCharacters("ab", 5), "ab");
    EXPECT_EQ(FirstCharacters("ab", -1), "");
}

}  // namespace
}  // namespace engine

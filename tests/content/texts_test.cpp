/*
 * Checks the JSON texts of the game: their plural forms, their terms and placeholders across the
 * languages, the terms that code and assets name, and whether the fonts can draw them. ReadTexts
 * turns a language file into a map from term to text, with English as the reference for which
 * terms exist. Regular expressions pick the plural choices, placeholders and names out of the raw
 * text. GameFonts gathers the characters of the fonts once, and the last test holds the content of
 * the JSON assets against them.
 */
#include <fontconfig/fontconfig.h>
#include <glib.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/asset_files.h"
#include "data/content/language_defines.h"
#include "engine/locale/plural.h"

namespace {

using Texts = std::map<std::string, std::string>;

// A file that is not valid JSON, or that has a value other than a string, makes this throw, and
// the test that asked for it fails.
Texts ReadTexts(const std::string& file) {
    return nlohmann::json::parse(AssetText(file)).get<Texts>();
}

// The characters of the fonts that the game installs; others on this machine do not count.
class GameFonts {
public:
    GameFonts() {
        for (const char* family : {"Inter", "Noto Sans Arabic", "WenQuanYi Micro Hei"}) {
            FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
            FcObjectSet* wanted = FcObjectSetBuild(FC_CHARSET, nullptr);
            // FcFontList returns just the fonts that match the family and does not substitute
            // another as FcFontMatch would. A family that is not installed gives an empty set and
            // adds no characters.
            FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
            FcCharSet* characters = nullptr;
            if (fonts->nfont > 0) FcPatternGetCharSet(fonts->fonts[0], FC_CHARSET, 0, &characters);
            // The character set still belongs to the pattern inside fonts, so it has to be merged
            // before the font set is destroyed.
            if (characters) FcCharSetMerge(_characters.get(), characters, nullptr);
            FcFontSetDestroy(fonts);
            FcObjectSetDestroy(wanted);
            FcPatternDestroy(pattern);
        }
    }

    // Returns the characters that no font has, in the order of the text and with repeats, so that
    // a failure shows what is lacking. An empty result means that the text can be drawn. The text
    // must be valid UTF-8, because the steps between characters rely on it.
    std::string Lacking(const std::string& text) const {
        std::string lacking;
        for (const char* at = text.c_str(); *at != 0; at = g_utf8_next_char(at)) {
            const gunichar character = g_utf8_get_char(at);
            // Spaces and control characters have no visible shape, so the fonts need not have
            // them.
            if (g_unichar_isgraph(character) && !FcCharSetHasChar(_characters.get(), character)) {
                lacking.append(at, static_cast<const char*>(g_utf8_next_char(at)));
            }
        }
        return lacking;
    }

private:
    // Created before the constructor's body runs, which merges into it, and freed by fontconfig's
    // own function.
    std::unique_ptr<FcCharSet, void (*)(FcCharSet*)> _characters{FcCharSetCreate(), FcCharSetDestroy};
};

// The terms that the game fills with a count, and that must agree with it.
const std::set<std::string> COUNTED{"TXT_DAY",
                                    "TXT_DAY_AFTER_PREPOSITION",
                                    "TXT_HOUR",
                                    "TXT_HOUR_AFTER_PREPOSITION",
                                    "TXT_MINUTES",
                                    "TXT_MINUTES_AFTER_PREPOSITION",
                                    "TXT_ACH_GOAL_BLOCKS",
                                    "TXT_ACH_GOAL_DAILY",
                                    "TXT_ACH_GOAL_DIAGONAL",
                                    "TXT_ACH_GOAL_GEMS",
                                    "TXT_ACH_GOAL_JOURNEY",
                                    "TXT_ACH_GOAL_JOURNEYS",
                                    "TXT_ACH_GOAL_NO_HINT",
                                    "TXT_ACH_GOAL_SCORE",
                                    "TXT_ACH_GOAL_STREAK",
                                    "TXT_JOURNEY_NOTICE",
                                    "TXT_THEME_UNLOCK_CONDITION"};

// Abbreviations, which do not inflect.
const std::set<std::pair<std::string, std::string>> INVARIABLE{
    {"German", "TXT_HOUR"},     {"German", "TXT_HOUR_AFTER_PREPOSITION"},
    {"German", "TXT_MINUTES"},  {"German", "TXT_MINUTES_AFTER_PREPOSITION"},
    {"Russian", "TXT_MINUTES"}, {"Russian", "TXT_MINUTES_AFTER_PREPOSITION"}};

// The categories that each choice of a text names, such as {"one", "other"} for "[one:day/other:days]".
std::vector<std::set<std::string>> ChoicesOf(const std::string& text) {
    static const std::regex choice(R"(\[([^\]]*)\])");
    static const std::regex name(R"((?:^|/)([a-z]+):)");
    std::vector<std::set<std::string>> choices;
    // Works in two passes. From "[one:day/other:days]" the first takes what is between the
    // brackets, and the second takes the words before a colon that stand at the start or after a
    // slash: one and other. Brackets without such a word give an empty set, which a caller can
    // tell from a text without brackets.
    for (const std::string& forms : Matches(text, choice)) {
        const auto names = Matches(forms, name);
        choices.emplace_back(names.begin(), names.end());
    }
    return choices;
}

TEST(Texts, EveryCountedTermNamesEachFormThatItsLanguageTellsApart) {
    for (const auto& [language, culture] : LanguageDefines::CultureInfos) {
        const std::string file = "texts/" + std::string(language) + ".json";
        // Keeps the language part of a culture, such as "en" of "en-US". Without a hyphen, find
        // returns npos and substr keeps the whole string.
        const std::string code(culture.substr(0, culture.find('-')));
        std::set<std::string> needed;
        // The categories are found by trying the counts rather than from a list, so a category
        // that none of these whole numbers has is not asked for.
        for (int count = 0; count <= 10000; ++count) needed.insert(engine::PluralCategory(count, code));
        std::set<std::string> known = needed;
        // A text may name "other" even where no whole number leads to it, as in Russian, whose
        // whole numbers are one, few or many.
        known.insert("other");

        for (const auto& [term, text] : ReadTexts(file)) {
            const auto choices = ChoicesOf(text);
            // A choice in a term outside COUNTED is an error too: either the term is missing from
            // that list or the brackets are there by mistake.
            if (!COUNTED.contains(term)) {
                EXPECT_THAT(choices, testing::IsEmpty()) << file << ": " << term << " takes a count";
                continue;
            }
            // With a single category there is nothing to tell apart, so such a language may write
            // plain text.
            if (needed.size() == 1 || INVARIABLE.contains({std::string(language), term})) continue;
            EXPECT_THAT(choices, testing::Not(testing::IsEmpty())) << file << ": " << term;
            for (const auto& names : choices) {
                // Holds for every pair of brackets in the text by itself: a form left out fails
                // the first check, a misspelt category the second.
                EXPECT_THAT(names, testing::IsSupersetOf(needed)) << file << ": " << term;
                EXPECT_THAT(names, testing::IsSubsetOf(known)) << file << ": " << term;
            }
        }
    }
}

TEST(Texts, EveryLanguageHasEveryTermWithTheSamePlaceholders) {
    // A plural form may leave the count out, as Arabic's "يومان" does: each placeholder counts once.
    const std::regex placeholder(R"((\{[^}]*\}))");
    const Texts english = ReadTexts("texts/English.json");
    const auto files = FilesBelow("texts", ".json");
    ASSERT_EQ(files.size(), 10);
    for (const std::string& file : files) {
        // Not const, because texts[term] below adds an empty string for a missing term, which then
        // fails the comparison with "". The sizes must be compared before those additions; equal
        // sizes also rule out terms that English lacks.
        Texts texts = ReadTexts(file);
        EXPECT_EQ(texts.size(), english.size()) << file;
        for (const auto& [term, text] : english) {
            EXPECT_NE(texts[term], "") << file << ": " << term;
            // Comparing sets lets a translation change the order of the placeholders or repeat one
            // in several plural forms, but not drop or rename one.
            const auto distinct = [&placeholder](const std::string& of) {
                const auto found = Matches(of, placeholder);
                return std::set<std::string>(found.begin(), found.end());
            };
            EXPECT_EQ(distinct(texts[term]), distinct(text)) << file << ": " << term;
        }
        EXPECT_THAT(texts["TXT_PLAY_LEVEL"], testing::EndsWith(" "))
            << file << ": the level's number follows";
    }
}

TEST(Texts, EveryTermThatAssetsOrCodeNameExists) {
    // A name that ends in "_" is completed at run time.
    const std::string term = R"re("(TXT_[A-Z0-9_]*[A-Z0-9])")re";
    auto named = NamedInCode("TXT_", term);
    // Without this, a search that found nothing in the code would leave just the names from the
    // assets to check, and the test could still pass.
    ASSERT_FALSE(named.empty());
    const std::regex pattern(term);
    for (const std::string& file : FilesBelow(".", ".json")) {
        // The quotes are part of the pattern, so a name counts when it is a whole string. The keys
        // of the language files match as well, so a term that English lacks is reported from there
        // too.
        for (const std::string& name : Matches(AssetText(file), pattern)) named.emplace(name, file);
    }
    const Texts english = ReadTexts("texts/English.json");
    for (const auto& [name, file] : named) EXPECT_TRUE(english.contains(name)) << file << ": " << name;
}

TEST(Texts, TheFontsHaveEveryCharacterOfEveryAsset) {
    const GameFonts fonts;
    // Tries the check itself first. The letters of several scripts must be found, which shows that
    // the fonts were loaded, and the emoji must be reported, which shows that a gap is noticed.
    ASSERT_EQ(fonts.Lacking("aệع数ё\U0001F600"), "\U0001F600");
    for (const std::string& file : FilesBelow(".", ".json")) {
        EXPECT_EQ(fonts.Lacking(nlohmann::json::parse(AssetText(file)).dump()), "") << file;
    }
}

}  // namespace

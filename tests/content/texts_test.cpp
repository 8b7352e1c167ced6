#include <fontconfig/fontconfig.h>
#include <glib.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/asset_files.h"

namespace {

using Texts = std::map<std::string, std::string>;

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
            FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
            FcCharSet* characters = nullptr;
            if (fonts->nfont > 0) FcPatternGetCharSet(fonts->fonts[0], FC_CHARSET, 0, &characters);
            if (characters) FcCharSetMerge(_characters.get(), characters, nullptr);
            FcFontSetDestroy(fonts);
            FcObjectSetDestroy(wanted);
            FcPatternDestroy(pattern);
        }
    }

    std::string Lacking(const std::string& text) const {
        std::string lacking;
        for (const char* at = text.c_str(); *at != 0; at = g_utf8_next_char(at)) {
            const gunichar character = g_utf8_get_char(at);
            if (g_unichar_isgraph(character) && !FcCharSetHasChar(_characters.get(), character)) {
                lacking.append(at, static_cast<const char*>(g_utf8_next_char(at)));
            }
        }
        return lacking;
    }

private:
    std::unique_ptr<FcCharSet, void (*)(FcCharSet*)> _characters{FcCharSetCreate(), FcCharSetDestroy};
};

TEST(Texts, EveryLanguageHasEveryTermWithTheSamePlaceholders) {
    const std::regex placeholder(R"((\{[^}]*\}))");
    const Texts english = ReadTexts("texts/English.json");
    const auto files = FilesBelow("texts", ".json");
    ASSERT_EQ(files.size(), 10);
    for (const std::string& file : files) {
        Texts texts = ReadTexts(file);
        EXPECT_EQ(texts.size(), english.size()) << file;
        for (const auto& [term, text] : english) {
            EXPECT_NE(texts[term], "") << file << ": " << term;
            EXPECT_EQ(Matches(texts[term], placeholder), Matches(text, placeholder)) << file << ": " << term;
        }
        EXPECT_THAT(texts["TXT_PLAY_LEVEL"], testing::EndsWith(" "))
            << file << ": the level's number follows";
    }
}

TEST(Texts, EveryTermThatAssetsOrCodeNameExists) {
    // A name that ends in "_" is completed at run time.
    const std::string term = R"re("(TXT_[A-Z0-9_]*[A-Z0-9])")re";
    auto named = NamedInCode("TXT_", term);
    ASSERT_FALSE(named.empty());
    const std::regex pattern(term);
    for (const std::string& file : FilesBelow(".", ".json")) {
        for (const std::string& name : Matches(AssetText(file), pattern)) named.emplace(name, file);
    }
    const Texts english = ReadTexts("texts/English.json");
    for (const auto& [name, file] : named) EXPECT_TRUE(english.contains(name)) << file << ": " << name;
}

TEST(Texts, TheFontsHaveEveryCharacterOfEveryAsset) {
    const GameFonts fonts;
    ASSERT_EQ(fonts.Lacking("aệع数ё\U0001F600"), "\U0001F600");
    for (const std::string& file : FilesBelow(".", ".json")) {
        EXPECT_EQ(fonts.Lacking(nlohmann::json::parse(AssetText(file)).dump()), "") << file;
    }
}

}  // namespace

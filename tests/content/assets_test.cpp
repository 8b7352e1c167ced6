/*
 * Checks the built-in assets against one another and against the game's source text. The tests
 * gather files by folder and ending, then search markup or code for the names in use. Only names
 * written out as literals in a matching form are found; one put together at run time is not
 * covered.
 */
#include <nlohmann/json.hpp>

#include "content/asset_files.h"
#include "content/rasterise.h"
#include "engine/assets/picture.h"
#include "engine/layout/prefab.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"

namespace {

using Assets = EngineTest;

std::string WithoutEnding(const std::string& file) {
    return std::filesystem::path(file).replace_extension();
}

bool DrawsSomething(const engine::Picture& picture) {
    constexpr int SIDE = 32;
    return std::ranges::any_of(Rasterise(picture, SIDE), [](uint32_t pixel) { return pixel != 0; });
}

TEST_F(Assets, EveryPictureDraws) {
    // The root is the pictures folder, so names come out as in "themes/clear.svg"; AssetText
    // counts from the asset folder and needs "pictures/" in front.
    for (const std::string& file : FilesBelow(".", ".svg", engine::BuiltInAssetFolder() / "pictures")) {
        SCOPED_TRACE(file);
        const auto picture = engine::Picture::Load(WithoutEnding(file));
        ASSERT_TRUE(picture);
        EXPECT_GT(picture.Size().x, 1);
        // Cuts both ways: that one picture has to stay blank, and the others have to leave a
        // non-zero pixel.
        EXPECT_EQ(DrawsSomething(picture), file != "themes/clear.svg");
        // The rasteriser drops a shape with that shadow, and text would depend on the machine's fonts.
        const std::string markup = AssetText("pictures/" + file);
        for (const char* banned : {"<feDropShadow", "<text"})
            EXPECT_EQ(markup.find(banned), std::string::npos) << banned;
    }
    for (const auto& [name, file] : NamedInCode("Picture::Load", R"re(Picture::Load\("([^"]+)"\))re")) {
        EXPECT_TRUE(engine::Picture::Load(name)) << file;
    }
}

TEST_F(Assets, EveryLayoutBuilds) {
    std::vector<std::string> files = FilesBelow("hd", ".json");
    std::ranges::copy(FilesBelow("_Scenes", ".json"), std::back_inserter(files));
    // A piece may refer to the nodes around it, so it is built with the layout that includes it.
    std::multiset<std::string> pieces{"hd/styles"};
    const std::regex include(R"re("include": *"([^"]+)")re");
    for (const std::string& file : files) pieces.merge(Matches(AssetText(file), include));
    for (const std::string& file : files) {
        const std::string path = WithoutEnding(file);
        // The lookup comes first, so a piece passes without being loaded alone.
        EXPECT_TRUE(pieces.contains(path) || engine::Prefab::Load(path).Build()) << file;
    }
}

TEST_F(Assets, EverySoundThatCodeNamesHasItsFile) {
    std::set<std::string> listed;
    const auto table = nlohmann::json::parse(AssetText("GameAssets/SoundManager.json"));
    for (const auto& sound : table.at("sounds")) {
        listed.insert(sound.at("name").get<std::string>());
        EXPECT_TRUE(
            engine::BuiltInAssets()->Contains("sounds/" + sound.at("clip").get<std::string>() + ".wav"))
            << sound;
    }
    auto named = NamedInCode("SOUND_", R"re(\bSOUND_\w+ = "(\w+)")re");
    // Without a match there would be no constants to check and the test could pass for nothing,
    // for instance after a change in how they are written.
    ASSERT_FALSE(named.empty());
    // Takes a capital, a small letter and at least one more character: Play("Coin") counts,
    // Play("OK") does not.
    named.merge(NamedInCode("Play", R"re(\bPlay(?:UnlessPlaying|Sound)?\("([A-Z][a-z]\w+)")re"));
    for (const auto& [name, file] : named) EXPECT_TRUE(listed.contains(name)) << file << ": " << name;
}

}  // namespace

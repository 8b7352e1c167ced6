#include "platform/packs/content_pack.h"

#include <gmock/gmock.h>

#include "engine/assets/picture.h"
#include "platform/packs/pack_cache.h"
#include "platform/packs/pack_writer.h"
#include "support/local_run.h"

namespace platform {
namespace {

using namespace testing;

struct ContentPackTest : Test, LocalRun {
    std::shared_ptr<const ContentPack> Packed(const std::vector<ContentPack::Entry>& entries) {
        WritePack(entries, folder / "pack.zip");
        return ContentPack::Open(folder / "pack.zip");
    }
};

TEST_F(ContentPackTest, AFolderBecomesAPackWithItsTopAssetFirst) {
    WriteFile("source/zebra.json", "{}");
    WriteFile("source/art/set.json", "[1]");
    WriteFile("source/pictures/sun.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="3" height="4"/>)");
    WriteFile("source/notes.txt", "left out");
    const auto pack = Packed(CollectPackEntries(folder / "source"));
    ASSERT_TRUE(pack);
    EXPECT_THAT(pack->AssetNames(), ElementsAre("zebra", "art/set"));
    EXPECT_EQ(pack->Read("art/set.json"), "[1]");
    EXPECT_FALSE(pack->Contains("notes.txt"));
    EXPECT_EQ(engine::Picture::Load("sun", pack).Size(), engine::Vec2(3, 4));

    WriteFile("source/second.json", "{}");
    EXPECT_THROW(CollectPackEntries(folder / "source"), std::runtime_error);
}

TEST_F(ContentPackTest, HoldsDataOnlyAndWritesNothing) {
    const auto pack = Packed({{"../escape.json", "{}"}, {"run.sh", "rm -r ~"}});
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack->Contains("run.sh"));
    EXPECT_FALSE(std::filesystem::exists(folder / "../escape.json"));
}

TEST_F(ContentPackTest, RefusesWhatIsDamagedOrTooLarge) {
    EXPECT_FALSE(Packed({{"a.json", "{"}}));
    EXPECT_FALSE(Packed({{"a.json", std::string(5000, '[') + std::string(5000, ']')}}));
    const std::string half(ContentPack::MAX_UNPACKED_BYTES / 2 + 1, ' ');
    EXPECT_FALSE(Packed({{"a.svg", half}, {"b.svg", half}}));

    ASSERT_TRUE(Packed({{"a.json", "[1, 2, 3]"}}));
    std::string bytes = FileBytes("pack.zip");
    EXPECT_FALSE(ContentPack::FromBytes("cut", bytes.substr(0, bytes.size() - 5)));
    EXPECT_FALSE(ContentPack::FromBytes("empty", ""));
    bytes[bytes.find("a.json") + 8] ^= 1;
    EXPECT_FALSE(ContentPack::FromBytes("flipped", bytes));
}

// A picture is unpacked only when it is read, which a damaged one does not survive.
TEST_F(ContentPackTest, APictureIsCheckedWhenItIsRead) {
    ASSERT_TRUE(Packed({{"a.svg", "qwerty"}, {"b.svg", "asdfgh"}}));
    std::string bytes = FileBytes("pack.zip");
    bytes[bytes.find("a.svg") + 7] ^= 1;
    const auto pack = ContentPack::FromBytes("flipped", bytes);
    ASSERT_TRUE(pack);
    EXPECT_TRUE(pack->Contains("a.svg"));
    EXPECT_EQ(pack->Read("a.svg"), std::nullopt);
    EXPECT_EQ(pack->Read("b.svg"), "asdfgh");
    EXPECT_EQ(pack->Read("b.svg"), "asdfgh");
}

TEST_F(ContentPackTest, NoAddressLeadsOutOfTheCache) {
    const PackCache cache(folder);
    const auto file = cache.FileFor("http://host/../../etc/passwd", "../1");
    EXPECT_EQ(file.parent_path(), folder);
    EXPECT_THAT(file.filename().string(), MatchesRegex("[0-9a-f-]+\\.zip"));
}

}  // namespace
}  // namespace platform

/*
 * Builds zip packs, whole or deliberately spoiled, and checks what can be read back from them.
 * Most tests go through Packed, which writes entries to a file and opens it; others change the
 * written bytes and open those from memory, or make the archive with libzip directly. A refused
 * pack is a null pointer, while an entry that cannot be read from an open pack is an empty
 * optional.
 */
#include "platform/packs/content_pack.h"

#include <gmock/gmock.h>
#include <zip.h>

#include "engine/assets/picture.h"
#include "platform/packs/pack_cache.h"
#include "platform/packs/pack_writer.h"
#include "support/local_run.h"

namespace platform {
namespace {

using namespace testing;

struct ContentPackTest : Test, LocalRun {
    std::shared_ptr<const ContentPack> Packed(const std::vector<ContentPack::Entry>& entries) {
        // Each call uses the same pack.zip, so the tests that read its bytes afterwards get the
        // pack made last.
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
    // Only the JSON files count as assets, named without their ending. "zebra" comes first because
    // it lies at the top, although "art/set" sorts before it.
    EXPECT_THAT(pack->AssetNames(), ElementsAre("zebra", "art/set"));
    EXPECT_EQ(pack->Read("art/set.json"), "[1]");
    EXPECT_FALSE(pack->Contains("notes.txt"));
    EXPECT_EQ(engine::Picture::Load("sun", pack).Size(), engine::Vec2(3, 4));

    // A second JSON file at the top leaves no single top asset, so collecting the entries throws.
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
    // The brackets balance, so this is valid JSON and is refused for its depth alone.
    EXPECT_FALSE(Packed({{"a.json", std::string(5000, '[') + std::string(5000, ']')}}));
    // Each text is one byte or so over half the limit: either would fit alone, and only their sum
    // is too large.
    const std::string half(ContentPack::MAX_UNPACKED_BYTES / 2 + 1, ' ');
    EXPECT_FALSE(Packed({{"a.svg", half}, {"b.svg", half}}));

    ASSERT_TRUE(Packed({{"a.json", "[1, 2, 3]"}}));
    std::string bytes = FileBytes("pack.zip");
    // A zip archive ends with the record that leads to its directory, so losing the last bytes
    // makes the entries unfindable.
    EXPECT_FALSE(ContentPack::FromBytes("cut", bytes.substr(0, bytes.size() - 5)));
    EXPECT_FALSE(ContentPack::FromBytes("empty", ""));
    // The name is six bytes long, so offset 8 lands behind it and the name itself stays intact.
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
    // Read twice, to show that reading an entry does not use it up.
    EXPECT_EQ(pack->Read("b.svg"), "asdfgh");
}

TEST_F(ContentPackTest, APictureIsUnpackedInPiecesAndGivenUpBetweenThem) {
    // 4 MB of text, which deflates into little and is unpacked in many pieces.
    const std::string picture(size_t{4} << 20, ' ');
    const auto pack = Packed({{"a.json", "[1]"}, {"large.svg", picture}});
    ASSERT_TRUE(pack);
    int asked = 0;
    // The callback answers true on its fourth call, when asked goes from 3 to 4. A count of
    // exactly 4 shows that it is asked repeatedly during one read and not again once it has said
    // stop.
    EXPECT_EQ(pack->ReadUnless("large.svg", [&] { return ++asked > 3; }), std::nullopt);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(pack->ReadUnless("large.svg", [] { return false; }), picture);
}

// The library unpacks other methods too, some of them for seconds in a call that cannot be cut short.
TEST_F(ContentPackTest, OnlyStoredOrDeflatedEntriesAreRead) {
    Start();
    struct Case {
        const char* name;
        zip_int32_t method;
        zip_uint16_t encryption;
        bool opens;
    };
    const Case cases[] = {
        {"stored", ZIP_CM_STORE, ZIP_EM_NONE, true},
        {"deflated", ZIP_CM_DEFLATE, ZIP_EM_NONE, true},
        {"bzip2", ZIP_CM_BZIP2, ZIP_EM_NONE, false},
        {"encrypted", ZIP_CM_DEFLATE, ZIP_EM_TRAD_PKWARE, false},
    };
    const std::string picture(R"(<svg xmlns="http://www.w3.org/2000/svg" width="3" height="4"/>)");
    for (const Case& packed : cases) {
        SCOPED_TRACE(packed.name);
        const std::filesystem::path file = folder / (std::string(packed.name) + ".zip");
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        ASSERT_TRUE(archive);
        // libzip does not copy these buffers and reads them when the archive is closed, so both
        // texts must live until zip_close.
        const std::string json = "[1]";
        zip_file_add(archive, "a.json", zip_source_buffer(archive, json.data(), json.size(), 0), 0);
        const zip_int64_t index = zip_file_add(
            archive, "pictures/b.svg", zip_source_buffer(archive, picture.data(), picture.size(), 0), 0);
        ASSERT_EQ(zip_set_file_compression(archive, index, packed.method, 0), 0);
        if (packed.encryption != ZIP_EM_NONE) {
            ASSERT_EQ(zip_file_set_encryption(archive, index, packed.encryption, "secret"), 0);
        }
        ASSERT_EQ(zip_close(archive), 0);

        const auto pack = ContentPack::Open(file);
        EXPECT_EQ(pack != nullptr, packed.opens);
        if (pack) {
            EXPECT_EQ(pack->Read("pictures/b.svg"), picture);
        }
        const std::vector<std::string> lines = Traced("log");
        EXPECT_EQ(std::ranges::count(lines,
                                     "The pack " + std::string(packed.name) +
                                         " holds pictures/b.svg packed in a way that the game does not read"),
                  packed.opens ? 0 : 1);
    }
}

TEST_F(ContentPackTest, NoAddressLeadsOutOfTheCache) {
    const PackCache cache(folder);
    // Both the address and the second argument try to climb out with "..", yet the file must lie
    // directly in the cache folder under a plain name.
    const auto file = cache.FileFor("http://host/../../etc/passwd", "../1");
    EXPECT_EQ(file.parent_path(), folder);
    EXPECT_THAT(file.filename().string(), MatchesRegex("[0-9a-f-]+\\.zip"));
}

}  // namespace
}  // namespace platform

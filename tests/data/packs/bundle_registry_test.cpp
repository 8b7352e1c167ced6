/*
 * Checks loading of asset bundles from a loopback server and from local folders: checksums, the
 * cache, sets with a manifest, and plain lists. Loads report through callbacks, so the tests wait
 * for these before they look at results. The server's request counts tell a download from a copy
 * taken out of the cache.
 */
#include "data/packs/bundle_registry.h"

#include "data/content/journey_asset_data.h"
#include "data/data_test.h"
#include "data/packs/asset_bundle_manager.h"
#include "support/loopback_server.h"
#include "support/test_packs.h"

namespace Kavrin::AssetBundleManager {
namespace {

using namespace testing;

struct BundleRegistryTest : DataTest {
    bool Load(const std::string& path, bool restartIfFailed = false) {
        // Empty until one of the callbacks has run; a wait that times out therefore counts as not
        // loaded.
        std::optional<bool> loaded;
        LoadAssetBundle(
            path, server.Url("/levels.manifest"), "id", [&loaded](const Bundle&) { loaded = true; },
            [&loaded] { loaded = false; }, restartIfFailed);
        EXPECT_TRUE(WaitUntil([&loaded] { return loaded.has_value(); }));
        return loaded == true;
    }

    LoopbackServer server;
    const std::string pack = LevelCollectionPack(3);
};

TEST_F(BundleRegistryTest, TheManifestsChecksumGuardsADownloadAndItsHashNamesTheCachedCopy) {
    const auto publish = [this](std::uint32_t crc) {
        server.Serve("/levels.manifest", engine::Format("Version: 0\nCRC: {0}\n\n\n\n    Hash: 00ff\n", crc));
    };
    const std::uint32_t crc = platform::ContentPack::FromBytes("", pack)->Crc();
    server.Serve("/levels", pack);
    publish(crc + 1);
    EXPECT_FALSE(Load(server.Url("/levels")));
    publish(crc);
    // The manifest is right by now, but the earlier failure still stands until a load asks for a
    // restart.
    EXPECT_FALSE(Load(server.Url("/levels")));
    EXPECT_TRUE(Load(server.Url("/levels"), true));
    EXPECT_TRUE(GetAsset<JourneyAssetData>("id", "levels"));
    EXPECT_FALSE(GetAsset<JourneyAssetData>("id", "other"));

    UnloadAssetBundle("id");
    EXPECT_FALSE(GetBundle("id"));
    EXPECT_TRUE(Load(server.Url("/levels")));
    // Four loads made two requests: the one with the wrong checksum and the restart. The refused
    // repeat and the load after unloading asked for nothing.
    EXPECT_EQ(server.CountOf("/levels"), 2);
}

TEST_F(BundleRegistryTest, ASetIsLoadedFromBesideItsManifest) {
    WriteFile("outside", pack);
    WriteFile("set/levels", pack);
    // "../outside" names a file that exists, so its absence from the activity list shows that the
    // name itself is refused. "missing" is listed, but as failed.
    WriteFile("set/index",
              PackOf({{"manifest.json", R"({"bundles": ["levels", "../outside", "missing"]})"}}));
    EXPECT_EQ(Progress(), -1);
    DownloadAllWithManifest(folder / "set/index", "");
    EXPECT_EQ(Progress(), 0.75);
    EXPECT_TRUE(WaitUntil(IsDone));
    EXPECT_THAT(GetBundleActivity(),
                ElementsAre(Pair("levels", true), Pair("manifest", true), Pair("missing", false)));
}

TEST_F(BundleRegistryTest, AListIsDownloadedInOrderThroughTheCache) {
    server.Serve("/a", pack);
    std::string outcomes;
    // "/b" is not served. Its failure must not stop the list, and the second "/a" has to come from
    // the cache.
    DownloadAllBundlesFromList(
        {server.Url("/a"), server.Url("/b"), server.Url("/a")}, 1,
        [&outcomes](const Bundle&) { outcomes += '+'; }, [&outcomes] { outcomes += '-'; });
    WaitUntil([&outcomes] { return outcomes.size() == 3; });
    EXPECT_EQ(outcomes, "+-+");
    EXPECT_EQ(server.CountOf("/a"), 1);
}

}  // namespace
}  // namespace Kavrin::AssetBundleManager

/*
 * Checks which cache files the clean-up deletes, at which total size, and that it stays inside the
 * cache folder. Files of exact sizes are laid out first, then the clean-up runs, either as a
 * component in a new run or through its static functions.
 */
#include "data/packs/clear_cache_system.h"

#include "data/data_test.h"

namespace Kavrin {
namespace {

namespace fs = std::filesystem;

struct ClearCacheTest : DataTest {
    static constexpr int MEGABYTE = 1 << 20;

    void Fill(const fs::path& name, int bytes) { WriteFile(name, std::string(bytes, 'x')); }
    bool Exists(const fs::path& name) { return fs::exists(folder / name); }

    void Launch() {
        Restart();
        // Added before the fetch, so the threshold at hand is the one an earlier run left behind.
        engine::Node::Create("clean-up").Add<ClearCacheSystem>();
        Fetch();
    }
};

TEST_F(ClearCacheTest, TheThresholdOfAnEarlierRunDeletesOnlyTheAdCache) {
    WriteFile("remote.json", R"({"DeleteUnityTempFileInMB": 2})");
    Fill("cache/temp/VideoAdsCache/clip", MEGABYTE);
    Fill("cache/temp/other", MEGABYTE);
    Launch();
    // The total is already 2 MB, but no earlier run has stored a threshold yet.
    EXPECT_TRUE(Exists("cache/temp/VideoAdsCache/clip"));

    // One byte under 2 MB keeps the cache; the next step reaches 2 MB exactly and deletes it.
    Fill("cache/temp/other", MEGABYTE - 1);
    Launch();
    EXPECT_TRUE(Exists("cache/temp/VideoAdsCache/clip"));

    Fill("cache/temp/other", MEGABYTE);
    Launch();
    EXPECT_FALSE(Exists("cache/temp/VideoAdsCache"));
    EXPECT_TRUE(Exists("cache/temp/other"));
}

TEST_F(ClearCacheTest, TheSpecificCleanUpCountsItsCandidatesInMegabytes) {
    Fill("cache/temp/other", 2 * MEGABYTE);
    Fill("cache/temp/VideoAdsCache-1.mp4", MEGABYTE / 2);
    ClearCacheSystem::ClearSpecificCache(1);
    // The 2 MB file is no candidate, so just half a megabyte counts against the limit of 1.
    EXPECT_TRUE(Exists("cache/temp/VideoAdsCache-1.mp4"));

    Fill("cache/temp/WebKit/NetworkCache/a/page", MEGABYTE / 2);
    ClearCacheSystem::ClearSpecificCache(1);
    EXPECT_FALSE(Exists("cache/temp/VideoAdsCache-1.mp4") || Exists("cache/temp/WebKit/NetworkCache/a/page"));
    EXPECT_TRUE(Exists("cache/temp/other"));
}

TEST_F(ClearCacheTest, NoLinkIsFollowed) {
    // The files lie so that each link below would turn one of them into a candidate if it were
    // followed.
    const std::vector<fs::path> precious = {"home/VideoAdsCache/photo", "home/NetworkCache/photo",
                                            "home/temp/VideoAdsCache/photo"};
    for (const fs::path& file : precious) Fill(file, 1);
    for (const fs::path link : {"cache", "cache/temp", "cache/temp/VideoAdsCache",
                                "cache/temp/VideoAdsCache/inner", "cache/temp/WebKit"}) {
        // When "cache" is itself a link, this removes the link and not what it points to.
        fs::remove_all(folder / "cache");
        fs::create_directories((folder / link).parent_path());
        fs::create_directory_symlink(folder / "home", folder / link);
        // A limit of -1 lies below any size, so it cannot be what holds the deletion back.
        ClearCacheSystem::ClearSpecificCache(-1);
        ClearCacheSystem::DeleteTempCache(-1);
        for (const fs::path& file : precious) EXPECT_TRUE(Exists(file)) << link;
    }
}

}  // namespace
}  // namespace Kavrin

/*
 * Checks the life of downloaded journey packs and of the level collection across runs: when they
 * are fetched, kept, replaced or refused. Publish writes the remote configuration that lists the
 * packs, and Launch plays a new run that reloads the stored content before it fetches. The server,
 * the files and the profile outlast a Launch, so each step builds on the runs before it. Request
 * counts on the server show whether something was really downloaded.
 */
#include <functional>

#include "data/content/journey.h"
#include "data/data_test.h"
#include "data/defines.h"
#include "data/packs/download_handler_file_custom.h"
#include "data/packs/journey_asset_bundle_manager.h"
#include "data/packs/journey_bundle_manager.h"
#include "platform/device.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/odd_entries.h"
#include "support/temp_folder.h"
#include "support/test_packs.h"

namespace Kavrin {
namespace {

using nlohmann::json;
using namespace testing;

struct PacksTest : DataTest {
    static JourneyAssetBundleManager& Packs() { return JourneyAssetBundleManager::Instance(); }

    // Gives an empty title when the pack is not available, so a comparison fails instead of
    // reading through null.
    static std::string TitleOf(int pack) {
        const JourneyLevelData* journey = Packs().GetJourney(pack);
        return journey ? journey->GetTitle(false) : "";
    }

    // Zero stands for no collection loaded; the packs made here carry 3 or 9 days.
    static int CollectionDays() {
        const auto* collection = JourneyBundleManager::Instance().GetJourneyManual();
        return collection ? collection->GetJourneyData(0)->durationInDays : 0;
    }

    void SetUp() override {
        // Served before the run starts, so that nothing the run asks for comes too early.
        server.Serve("/levels", LevelCollectionPack(3));
        server.Serve("/0", JourneyPack("Seventh"));
        server.Serve("/1", JourneyPack("Eighth"));
        Start();
    }

    // Lists the level collection and that many journey packs, all at one version.
    void Publish(int packs, int version = 1) {
        json list = json::array();
        for (int pack = 0; pack < packs; ++pack) {
            // The position in the list is also the path: pack 0 is served at "/0".
            list.push_back(
                {{"BundleUrl", server.Url("/" + std::to_string(pack))}, {"BundleVersion", version}});
        }
        const json levels = {{"AndroidData", server.Url("/levels")},
                             {"AndroidVersion", version},
                             {"IsUsingRemoteAndroid", true}};
        WriteFile("remote.json",
                  json{{"LevelCollection", levels}, {"JourneyMasterBundleConfig", {{"AndroidBundle", list}}}}
                      .dump());
    }

    // A new run up to the end of the splash. Frames last as long as on screen while something downloads.
    void Launch(bool online = true) {
        Restart();
        engine::Service<platform::Device>().SetNetworkReachable(online);
        int reloaded = 0;
        JourneyBundleManager::Instance().CheckDataBackup([&reloaded] { ++reloaded; });
        Packs().CheckDataBackup([&reloaded] { ++reloaded; });
        // Both reloads have to report before the fetch begins, because a reload must not run
        // beside a download chain.
        ASSERT_TRUE(WaitUntil([&reloaded] { return reloaded == 2; }));
        Fetch();
        Wait(20);
    }

    // Six journeys are built in, numbered 0 to 5. With 5 finished the player stands before pack 0,
    // with 6 before pack 1.
    static void FinishAllUpTo(int journey) {
        Profile().allJourneysCompleted = true;
        Profile().currentJourneyEvent = journey;
    }

    LoopbackServer server;
};

TEST_F(PacksTest, AJourneyIsFetchedOnlyWhenThePlayerStandsBeforeIt) {
    Publish(2);
    Launch();
    // The pack is listed, but the player has not finished the journeys before it.
    EXPECT_EQ(server.CountOf("/0"), 0);

    FinishAllUpTo(5);
    Launch();
    EXPECT_EQ(Packs().GetNumJourneyAvail(), 1);
    EXPECT_EQ(server.CountOf("/1"), 0);
    EXPECT_FALSE(FileBytes("journey7").empty());

    // A retry within five seconds of the last one does nothing.
    Packs().CheckRetryDownloadingBundle();
    FinishAllUpTo(6);
    Wait(3);
    Packs().CheckRetryDownloadingBundle();
    // The call after 3 seconds was ignored and did not start the interval again: the next one
    // comes 5.1 seconds after the first, but just 2.1 after the ignored one, and is let through.
    Wait(2.1);
    EXPECT_EQ(server.CountOf("/1"), 0);
    Packs().CheckRetryDownloadingBundle();
    // The chain is running now. Asking for another must not fetch a pack twice, and the reload
    // must not report back.
    Packs().DownloadAndLoadMasterBundle();
    Packs().CheckDataBackup([] { ADD_FAILURE() << "a reload must not run beside a chain"; });
    EXPECT_TRUE(WaitUntil([] { return Packs().IsDownloadedAll(); }));
    EXPECT_EQ(server.CountOf("/0") + server.CountOf("/1"), 2);
}

TEST_F(PacksTest, DownloadedContentIsThereAfterAnOfflineRestart) {
    Publish(2);
    FinishAllUpTo(6);
    Launch();
    // The online run matters too: with unchanged versions it has to use the stored content and ask
    // for nothing.
    for (const bool online : {false, true}) {
        Launch(online);
        // Six built-in journeys and two packs.
        EXPECT_EQ(Journey::Ins().GetCountJourney(), 8);
        EXPECT_EQ(TitleOf(0) + TitleOf(1), "SeventhEighth");
        EXPECT_EQ(SizeOnceRead(Packs().GetJourney(1)->journeyAsset.themeImages.at(0)),
                  engine::Vec2(600, 680));
        EXPECT_EQ(Journey::Ins().GetDuration(0).days, 3);
        EXPECT_THAT(Traced("error"), IsEmpty());
    }
    // The two packs and the level collection, each fetched once in the first launch.
    EXPECT_THAT(server.Requests(), SizeIs(3));
}

TEST_F(PacksTest, TheLevelCollectionReplacesDurationAndTargetsWhereItHasThem) {
    // No journey packs, so the changes below come from the collection alone.
    Publish(0);
    Launch();
    Journey& journeys = Journey::Ins();
    // Kept as text, so that a change made to the level in place would show.
    const std::string second = journeys.GetLevel(2)->ToString();
    journeys.ApplyLevelCollection();
    EXPECT_EQ(journeys.GetLevel(1)->targetScore, 10);
    EXPECT_EQ(journeys.GetLevel(2)->ToString(), second);
    EXPECT_EQ(journeys.GetDuration(0).days, 3);
    // The collection has no duration for this journey, which therefore keeps its own.
    EXPECT_EQ(journeys.GetDuration(1).days, journeys.GetJourneyLevelData(1)->durationInDays);
}

TEST_F(PacksTest, NoFailedRefreshCostsTheGoodPacks) {
    Publish(1);
    FinishAllUpTo(5);
    Launch();
    // The player no longer stands before the pack, yet a new version of a pack already held is
    // still fetched.
    Profile().allJourneysCompleted = false;
    const std::string good = FileBytes("journey7");

    // Each fault spoils an answer in another way: an error status, a broken connection, half a
    // file, no bytes, or a well-formed pack without a usable journey in it.
    const std::vector<std::function<void(const std::string&)>> faults = {
        [&](const auto& path) { server.Serve(path, JourneyPack("Error page"), 500); },
        [&](const auto& path) { server.CutOff(path, JourneyPack("Cut")); },
        [&](const auto& path) { server.Serve(path, good.substr(0, good.size() / 2)); },
        [&](const auto& path) { server.Serve(path, ""); },
        [&](const auto& path) {
            server.Serve(path, PackOf({{"other.json", R"({"something": "else"})"}}));
        },
        [&](const auto& path) {
            server.Serve(path, PackOf({{"empty.json", "{}"}}));
        },
        [&](const auto& path) {
            // Two hundred nested arrays put the parser's handling of depth to the test.
            server.Serve(path, PackOf({{"deep.json", std::string(200, '[') + std::string(200, ']')}}));
        },
    };
    for (const auto& fault : faults) {
        fault("/0");
        fault("/levels");
        // The server goes on counting through all rounds, so the number before the launch is
        // needed to see one new request.
        const int asked = server.CountOf("/0");
        Publish(1, 2);
        Launch();
        EXPECT_EQ(server.CountOf("/0"), asked + 1);
        EXPECT_EQ(TitleOf(0), "Seventh");
        EXPECT_EQ(FileBytes("journey7"), good);
        EXPECT_FALSE(std::filesystem::exists(folder / "journey7.part"));
        // The stored version stays at 1, in step with the content that was kept.
        EXPECT_EQ(JourneyAssetBundleManager::GetAssetBundleVersion(0), 1);

        Publish(1, 1);
        // Offline, the old content can come from storage alone, which shows that the failed
        // refresh left it readable.
        Launch(false);
        EXPECT_EQ(TitleOf(0), "Seventh");
        EXPECT_EQ(CollectionDays(), 3);
    }
}

TEST_F(PacksTest, ANewVersionReplacesTheOldWhileAGameStillPlaysIt) {
    Publish(1);
    FinishAllUpTo(5);
    Launch();
    server.Serve("/0", JourneyPack("New"));
    server.Serve("/levels", LevelCollectionPack(9));
    Publish(1, 2);
    // Launch would run on through the fetch. The steps are done one by one here because the
    // pointer must be taken after the reload and before the new version arrives.
    Restart();
    Packs().CheckDataBackup({});
    const JourneyLevelData* playing = Packs().GetJourney(0);
    Fetch();
    EXPECT_TRUE(WaitUntil([] { return TitleOf(0) == "New" && CollectionDays() == 9; }));
    // The old journey must stay alive after its replacement, since a running game still holds the
    // pointer.
    EXPECT_EQ(playing->GetTitle(false), "Seventh");
    // Two versions went through, but one entry is left in the pack cache.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "cache/packs"), {}), 1);

    // With no collection configured, the stored one must not be used either.
    WriteFile("remote.json", "{}");
    Launch();
    EXPECT_EQ(CollectionDays(), 0);
}

TEST_F(PacksTest, AMissingFileHidesThePacksBehindItUntilItIsFetchedAgain) {
    Publish(2);
    FinishAllUpTo(6);
    Launch();
    std::filesystem::remove(folder / "journey7");
    Launch(false);
    // The file of pack 1 is still there, but packs count as an unbroken row from the first, so a
    // gap at 0 hides it.
    EXPECT_EQ(Packs().GetNumJourneyAvail(), 0);
    Launch();
    EXPECT_EQ(Packs().GetNumJourneyAvail(), 2);
}

TEST_F(PacksTest, OnlyFiftyListedPacksAreTaken) {
    const std::string pack = JourneyPack("Many");
    for (int index = 0; index < 52; ++index) server.Serve("/" + std::to_string(index), pack);
    Publish(52);
    // Lets all listed packs download without finishing the journeys before them.
    Defines::Ins().IsCheatDownloadAllJourney = true;
    Fetch();
    EXPECT_TRUE(WaitUntil([] { return Packs().IsDownloadedAll(); }));
    EXPECT_EQ(Packs().GetNumJourneyAvail(), 50);
    EXPECT_FALSE(Packs().GetJourney(50) || Packs().GetJourney(-1));
    // Index 50 is the first one beyond the limit and must not even be requested.
    EXPECT_EQ(server.CountOf("/50"), 0);
}

TEST_F(PacksTest, AJourneyLongerThanAMapShowsIsRefusedBeforeItsLevelsAreRead) {
    constexpr int MOST = JourneyLevelData::MAX_LEVELS;
    FinishAllUpTo(5);
    // One level over the limit: the pack is refused, its file is not kept, and the error names the
    // number of levels. Exactly the limit is accepted further down.
    server.Serve("/0", JourneyPack("Too long", 10, MOST + 1));
    Publish(1);
    Launch();
    EXPECT_EQ(Packs().GetNumJourneyAvail(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "journey7"));
    EXPECT_THAT(Traced("error"), Contains(HasSubstr(std::to_string(MOST + 1) + " levels")));

    server.Serve("/0", JourneyPack("Long", 10, MOST));
    Publish(1, 2);
    Launch();
    ASSERT_EQ(Packs().GetNumJourneyAvail(), 1);
    EXPECT_EQ(Packs().GetJourney(0)->LevelCount(), MOST);
    EXPECT_THAT(Traced("error"), IsEmpty());
}

// The file that a download goes into is made afresh: what stood at its name is removed, never written
// through.
TEST_F(PacksTest, ADownloadWritesThroughNothingThatStoodAtItsName) {
    namespace fs = std::filesystem;
    const OddEntries odd;
    FinishAllUpTo(5);
    int version = 1;
    for (const OddEntries::Entry& found : odd.All()) {
        SCOPED_TRACE(found.name);
        odd.Renew();
        // Clears what the round before left, so that the odd entry can be made at this name. A
        // link is removed itself, not its target.
        fs::remove_all(folder / "journey7.part");
        // Without the finished file the pack has to be downloaded again in each round.
        fs::remove_all(folder / "journey7");
        found.make(folder / "journey7.part");
        Publish(1, version++);
        Launch();
        EXPECT_EQ(TitleOf(0), "Seventh");
        // Looks at the entry itself, since a link to a regular file would otherwise pass as one.
        EXPECT_EQ(fs::symlink_status(folder / "journey7").type(), fs::file_type::regular);
        EXPECT_EQ(FileBytes("journey7"), JourneyPack("Seventh"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "journey7.part")));
        // Whatever the odd entry leads to must still have its old content.
        EXPECT_EQ(odd.Notes(), OddEntries::NOTES);
        EXPECT_FALSE(odd.SomethingWhereTheDanglingLinkLeads());
    }
}

TEST_F(PacksTest, TheReceiverStartsItsFileAfreshAndReportsProgress) {
    // Longer than the new content, so a file that was not emptied first would show a leftover
    // tail.
    WriteFile("file", "a longer, older content");
    DownloadHandlerFileCustom receiver(folder / "file", 16);
    EXPECT_EQ(receiver.GetProgress(), 0);
    // An empty piece is turned down, which is how the receiver signals a failure.
    EXPECT_FALSE(receiver.ReceiveData(""));
    EXPECT_TRUE(receiver.ReceiveData("new"));
    // Without a known length, anything received counts as complete.
    EXPECT_EQ(receiver.GetProgress(), 1);
    receiver.ReceiveContentLength(12);
    // 3 of 12 bytes.
    EXPECT_EQ(receiver.GetProgress(), 0.25);
    receiver.CompleteContent();
    EXPECT_EQ(FileBytes("file"), "new");
}

}  // namespace
}  // namespace Kavrin

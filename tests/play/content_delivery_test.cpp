/*
 * Plays the game against a loopback server and checks that content fetched while online is what a
 * later offline start plays. The server's answers are registered first, then the settings or
 * remote values that point at them, and only then is the game launched. Request counts at the end
 * show that the offline restart fetched nothing more. The other tests cover a first start without
 * network, the upload of the saves, the download dialogs and the wording of sizes.
 */
#include "data/content/journey.h"
#include "data/records/user_profile_data.h"
#include "data/server/game_server.h"
#include "screens/dialogs/dialog_manager.h"
#include "screens/downloads/dialog_confirm_download_data.h"
#include "screens/downloads/dialog_download_data.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/test_packs.h"

namespace {

using Kavrin::UserProfileData;
using nlohmann::json;
using namespace testing;

struct ContentDeliveryTest : GameTest {
    void RestartOffline() {
        Quit();
        Launch();
        SetNetwork(false);
        AwaitScreen("PortalScreen");
    }

    // Through whatever the home screen announces first. The home screen has a Play of its own, for the day's
    // challenge.
    void PlayJourneyLevel() {
        // Until the journey tab has been tapped, a `play` button is passed over. `confirm` goes
        // first on every pass, so an announcement that appears after the tab was tapped is closed
        // too.
        bool onTheJourneyPage = false;
        Await("a game", [&] {
            const auto tap = [this](const char* id) {
                Tap(id);
                Wait(1);
            };
            if (HasButton("confirm")) {
                tap("confirm");
            } else if (!onTheJourneyPage && HasButton("tab_journey")) {
                tap("tab_journey");
                onTheJourneyPage = true;
            } else if (onTheJourneyPage && HasButton("play")) {
                tap("play");
            }
            return IsInGame();
        });
        AwaitReady();
    }

    // Any screen but the portal counts as a game, so the portal must have been reached beforehand.
    // RestartOffline awaits it; on an earlier screen the loop above would end at once.
    bool IsInGame() const { return ScreenName() != "PortalScreen"; }

    LoopbackServer server;
};

TEST_F(ContentDeliveryTest, TheFirstStartFetchesOfflineBeforeTheMainScene) {
    Launch();
    SetNetwork(false);
    // The scene is read as soon as the flag turns, so the fetch must have ended while the splash
    // was still up.
    Await("the fetch", [] { return !UserProfileData::Ins().IsFirstLogin; });
    EXPECT_EQ(SceneName(), "splash");
    EXPECT_TRUE(UserProfileData::Ins().NeedPlayTutStage);
}

TEST_F(ContentDeliveryTest, ADownloadedLevelCollectionSetsTheTargetAfterAnOfflineRestart) {
    server.Serve("/levels", LevelCollectionPack(3, 77));
    const json levels = {
        {"AndroidData", server.Url("/levels")}, {"AndroidVersion", 1}, {"IsUsingRemoteAndroid", true}};
    // The game learns the address of the pack from this config alone, so it has to request /config
    // before /levels. Those are the two requests counted at the end.
    server.Serve("/config", json{{"LevelCollection", levels}, {"PerLevelManualJourney", 0}}.dump());
    SetSettings({{"remote_config_url", server.Url("/config")}});
    LaunchToHome({{"totalWinDaily", 1}});

    RestartOffline();
    PlayJourneyLevel();
    EXPECT_EQ(UserProfileData::Ins().GetCurrentJourneyTargetScore(), 77);
    EXPECT_THAT(server.Requests(), SizeIs(2));
}

TEST_F(ContentDeliveryTest, DownloadedJourneysArePlayedAfterAnOfflineRestart) {
    json list = json::array();
    for (const std::string title : {"Seventh", "Eighth"}) {
        server.Serve("/" + title, JourneyPack(title, 33));
        list.push_back({{"BundleUrl", server.Url("/" + title)}, {"BundleVersion", 1}});
    }
    SetRemote({{"JourneyMasterBundleConfig", {{"AndroidBundle", list}}}, {"PerLevelManualJourney", 0}});
    // Journeys count from 0, so 6 is the first of the two served, "Seventh", and it is finished.
    // The game is expected to move on to 7, "Eighth".
    LaunchToHome({{"totalWinDaily", 1},
                  {"currentJourneyEvent", 6},
                  {"journeyLevelToPlay", 3},
                  {"allJourneysCompleted", true}});
    EXPECT_EQ(Journey::Ins().GetCountJourney(), 8);

    RestartOffline();
    PlayJourneyLevel();
    EXPECT_EQ(Journey::Ins().Current()->GetTitle(false), "Eighth");
    EXPECT_EQ(UserProfileData::Ins().GetCurrentJourneyTargetScore(), 33);
    WinLevel();
    // The 3 of the finished journey is not carried over: the new one starts at level 1, and one
    // win makes it 2.
    EXPECT_EQ(UserProfileData::Ins().journeyLevelToPlay, 2);
    EXPECT_THAT(server.Requests(), SizeIs(2));
}

TEST_F(ContentDeliveryTest, OpeningHelpUploadsTheSavesOnceWhileItIsStillOpen) {
    server.Serve("/user", "");
    SetSettings({{"GAME_SERVER", server.Url("")}, {"BEARER_TOKEN", "s3cret"}});
    LaunchToHome();
    Click("settings");
    Click("help");
    Await("the upload", [this] { return server.CountOf("/user") > 0; });
    EXPECT_TRUE(engine::Runtime::Current().IsPaused());
    // Gives a second upload time to arrive before the exact count. The count is an ASSERT because
    // requests[0] is read next.
    Wait(5);

    const auto requests = server.Requests();
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].authorization, "Bearer s3cret");
    // The body is percent-encoded: each save opens with the UTF-8 byte order mark, %EF%BB%BF, and
    // then %7B%22, which is a brace and a quote. %7C is a vertical bar.
    EXPECT_THAT(requests[0].body, AllOf(StartsWith("dailyChallengeSave=%EF%BB%BF%7B%22MonthYearChallenges"),
                                        HasSubstr("&userProfileSave=%EF%BB%BF%7B%22userId"),
                                        HasSubstr("&userID=" + Kavrin::Server::GameServer::GetUDID() + "%7C"),
                                        EndsWith("&reason=ShowHelp")));
    EXPECT_THAT(TracedNames("log"), Not(Contains(HasSubstr("s3cret"))));
}

TEST_F(ContentDeliveryTest, TheDownloadDialogsShowAndHide) {
    LaunchToHome();
    DialogManager::Instance().ShowDialog(DialogType::ConfirmDownloadData);
    Click("confirm");
    // Confirming leaves this dialog on show; it takes `close` to hide it.
    EXPECT_TRUE(HasDialog("ConfirmDownloadData"));
    Click("close");
    AwaitNoDialog();

    DialogManager::Instance().ShowDialog(DialogType::DownloadData);
    DialogManager::Instance().GetDialog<DialogDownloadData>(DialogType::DownloadData)->RegisterEvents();
    Click("close");
    AwaitNoDialog();
}

TEST(DownloadSizeTest, IsGivenInItsLargestUnit) {
    // Units step by 1024: 1023 stays in bytes and 1536 / 1024 gives 1.50 KB. Text that is not
    // wholly a number counts as 0. The last value is 2^91, or 2048 times 2^80: YB is the largest
    // unit, so the figure grows past 1024.
    const std::map<std::string, std::string> sizes = {{"1023", "1023.00 B"},
                                                      {"1536", "1.50 KB"},
                                                      {"12 bytes", "0.00 B"},
                                                      {"2.475880078570761e27", "2048.00 YB"}};
    for (const auto& [bytes, text] : sizes)
        EXPECT_EQ(DialogConfirmDownloadData::ConvertBytesToLargestUnit(bytes), text);
}

}  // namespace

/*
 * Uses the help desk, the review request, the network watcher and the video probe from within a
 * running game, and checks their side effects: logins, errors, web requests and whether ads are
 * held back or offered. Failures come from the local review service, a switched network, an HTTP
 * service that forbids requests or a loopback server.
 */
#include "engine/runtime.h"
#include "platform/http.h"
#include "platform/local/support/local_review.h"
#include "services/ads/ads_manager.h"
#include "services/support/help_shift_controller.h"
#include "services/support/internet_connection_watcher.h"
#include "services/support/review_game.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace {

using namespace testing;
using Sorbel::AdsManager;

using SupportServices = ServicesTest;

TEST_F(SupportServices, HelpLogsInOnceAndItsReturnBringsNoAd) {
    // Splash ads are enabled so that finding no displayed ad after the help closes means
    // something.
    UseTestAds({{"SplashAdsEnabled", true}});
    LaunchToHome();
    Wait(2);
    for (int opening = 0; opening < 2; ++opening) {
        Kavrin::HelpShiftController::Ins().ShowHelp();
        Await("the FAQ", [] { return HasText("Which numbers make a pair?"); });
        Click("close");
        Wait(3);
    }
    EXPECT_THAT(Reports("log", "help_desk_login"), SizeIs(1));
    EXPECT_THAT(Reports("ad", "displayed"), IsEmpty());
}

TEST_F(SupportServices, AReviewThatFailsAtEitherStepFallsBackOnceAndFreesTheAds) {
    using platform::LocalReview;
    LaunchToHome();
    int fallbacks = 0;
    // Sets the two errors, requests a review and returns how often the fallback ran. The ads must
    // still be held at 4.9 seconds and free at 5.2, whatever the outcome; the exchange zeroes the
    // count for the next call.
    const auto review = [&](const char* requestError, const char* launchError) {
        Local<LocalReview, platform::Review>().requestError = requestError;
        Local<LocalReview, platform::Review>().launchError = launchError;
        Kavrin::ReviewGame::Instance().RequestReviewInfo([&fallbacks] { ++fallbacks; });
        Wait(4.9);
        EXPECT_TRUE(AdsManager::Ins().IsInterruptToShowAds);
        Wait(0.3);
        EXPECT_FALSE(AdsManager::Ins().IsInterruptToShowAds);
        return std::exchange(fallbacks, 0);
    };
    EXPECT_EQ(review("", ""), 0);
    // With both errors set, only NoStore is reported later: a failed request never gets as far as
    // the launch.
    EXPECT_EQ(review("NoStore", "NotReached"), 1);
    EXPECT_EQ(review("", "LaunchFailed"), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("NoStore", "LaunchFailed"));
}

TEST_F(SupportServices, TheWatcherAnnouncesEachChangeOfTheNetworkOnce) {
    LaunchToHome();
    std::string changes;
    auto& watcher = InternetConnectionWatcher::Instance();
    watcher.onNoConnection.Connect(watcher, [&changes] { changes += '-'; });
    watcher.onHaveConnection.Connect(watcher, [&changes] { changes += '+'; });
    // The first pass repeats the state that the game started in and must add nothing; the loss
    // then adds a minus and the return a plus.
    for (const bool reachable : {true, false, true}) {
        SetNetwork(reachable);
        Wait(5);
    }
    EXPECT_EQ(changes, "-+");
}

TEST_F(SupportServices, AsInstalledNoneOfThemMakesAWebRequest) {
    // Any request fails the test and names its URL; the completion is never called.
    struct ForbiddenHttp : platform::Http {
        void Send(platform::HttpRequest request, Completion /*onComplete*/) override {
            ADD_FAILURE() << request.url;
        }
    };
    LaunchScripted([] { engine::Provide<platform::Http>(std::make_shared<ForbiddenHttp>()); });
    RequestReward();
    CloseAd();
    Kavrin::HelpShiftController::Ins().ShowHelp();
    Click("close");
    // Moving the clock an hour on gives work that falls due by time a chance to make a request as
    // well.
    SetClock(Now().AddHours(1));
    Wait(6);
    EXPECT_EQ(answers, Answers{true});
}

TEST_F(SupportServices, AProbeOfTheSetAddressDecidesWhetherAVideoIsOffered) {
    LoopbackServer server;
    server.Serve("/probe", "", 503);
    SetSettings({{"probe_url", server.Url("/probe")}});
    LaunchToHome();
    RequestReward();
    Await("the message", [] { return HasText("No video right now"); });
    Wait(3);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(InternetConnectionWatcher::Instance().HasInternet())
        << "the next reachability check restores it";

    // The same address stops answering 503, and the next request gets its video without a restart.
    server.Serve("/probe", "ok");
    RequestReward();
    CloseAd();
    EXPECT_EQ(answers, Answers{true});
}

}  // namespace

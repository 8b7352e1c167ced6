/*
 * Launches the whole game against local platform services and checks what start-up leaves behind:
 * the stored profile, the traced events and log lines, the consent state and the set of start-up
 * objects. Options and settings are put in place before the launch that reads them, while faults
 * are planted from the LaunchScripted callback or straight after Launch, before the step they are
 * meant for. What happened is then read back from the trace by kind and name, or from the services
 * themselves.
 */
#include <thread>

#include "data/defines.h"
#include "data/records/user_profile_data.h"
#include "engine/base/log.h"
#include "engine/layout/prefab.h"
#include "engine/scene/scene.h"
#include "game/flow/global_info.h"
#include "platform/ads/ad_mediation.h"
#include "platform/local/analytics/local_analytics.h"
#include "platform/local/support/local_consent.h"
#include "services/ads/ad_quality_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "services/consent/ump_manager.h"
#include "services/startup/initialiser.h"
#include "support/services_test.h"

namespace {

using namespace testing;
using Analytics = FirebaseAnalyticsController;
using Kavrin::UserProfileData;

using StartUpServices = ServicesTest;

TEST_F(StartUpServices, TheFirstRunAloneTakesTheDeviceLanguageAndGrantsHints) {
    options.locale = "fr_FR";
    LaunchToMain();
    // The locale changes between the runs so that a second look at it would show as German. The
    // single French event was sent by the first run, so the trace spans the restart and a repeated
    // event would fail the match.
    options.locale = "de_DE";
    Restart();

    EXPECT_EQ(UserProfileData::Ins().Language, "French");
    EXPECT_EQ(GlobalInfo::Info().NumHints, 3);
    EXPECT_THAT(Events("first_open_language"), ElementsAre(json{{"language", "French"}}));
}

TEST_F(StartUpServices, ALanguageThatTheGameLacksIsReportedButNotTaken) {
    options.locale = "ja_JP";
    LaunchToMain();
    EXPECT_EQ(UserProfileData::Ins().Language, "English");
    // The event names the language of the device, not the one in use: ja_JP is reported as
    // Japanese while the profile stays on English.
    EXPECT_THAT(Events("first_open_language"), ElementsAre(json{{"language", "Japanese"}}));
}

TEST_F(StartUpServices, EarlyEventsLeaveInOrderWithTheNextOneAndEarlyLogLinesAreLost) {
    Launch();
    Analytics::LogEvent("test_first");
    Analytics::LogEventParams("test_second", {{"count", 2}, {"share", 0.5}, {"text", "x"}});
    Analytics::LogCrashEvent("too early");
    // Waiting sends nothing by itself. The two early events stay queued until test_third is logged
    // and then leave ahead of it, whereas the early crash line is not queued at all.
    Wait(1.5);
    EXPECT_THAT(Traced("event"), IsEmpty());

    Analytics::LogEvent("test_third");
    Analytics::LogEvent("test_fourth");
    Analytics::LogCrashEvent("in time");
    // The test_ prefix keeps the events that the game sends of its own accord out of the
    // comparison.
    EXPECT_THAT(EventNames("test_"), ElementsAre("test_first", "test_second", "test_third", "test_fourth"));
    EXPECT_THAT(Events("test_second"), ElementsAre(json{{"count", 2}, {"share", 0.5}, {"text", "x"}}));
    EXPECT_THAT(TracedNames("log"), AllOf(Contains("in time"), Not(Contains("too early"))));
    EXPECT_NE(AdQualityManager::KnownUserId(), "");
}

TEST_F(StartUpServices, TheGameIsPlayableWhenAnalyticsNeverGetsReady) {
    LaunchScripted([] {
        // Set from within the launch, so that the check made during start-up already meets the
        // faulted result.
        Local<platform::LocalAnalytics, platform::Analytics>().checkResult = {
            platform::TaskResult::Status::Faulted, "broken"};
    });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    // The reward is still answered with true, although no event was traced and no user id became
    // known.
    RequestReward();
    CloseAd();
    EXPECT_EQ(answers, Answers{true});
    EXPECT_THAT(Traced("event"), IsEmpty());
    EXPECT_EQ(AdQualityManager::KnownUserId(), "");
}

TEST_F(StartUpServices, NoKeyOrCredentialIsEverLogged) {
    // All the keys share one marker, so a single substring search covers every one of them.
    SetSettings({{"mediation", {{"app_key", "SECRET"}}},
                 {"attribution", {{"app_token", "SECRET"}, {"app_secret", "SECRET"}}},
                 {"audio_ads", {{"app_key", "SECRET"}}}});
    std::vector<std::string> lines;
    LaunchScripted([&lines] {
        auto& log = engine::Global<engine::Log>();
        // Connected during the launch to catch the lines of start-up too; the traced log entries
        // are added after the quit, so both records are searched.
        log.OnLine.Connect(engine::WholeRun(),
                           [&lines](auto, const std::string& line) { lines.push_back(line); });
    });
    Click("settings");
    Click("leaderboard");
    Click("close");
    Quit();
    std::ranges::copy(TracedNames("log"), std::back_inserter(lines));
    EXPECT_THAT(lines, Each(Not(AnyOf(HasSubstr("SECRET"), HasSubstr("access-code")))));
}

TEST_F(StartUpServices, ASecondSetOfStartUpObjectsRemovesItself) {
    LaunchToHome();
    const engine::Node* first = Sorbel::Initialiser::StartupNode();
    engine::Prefab::Load("hd/services/startup").Instantiate();
    Wait(3);
    EXPECT_THAT(engine::Scene::Current().FindAll<Sorbel::Initialiser>(), SizeIs(1));
    EXPECT_THAT(engine::Scene::Current().FindAll<UmpManager>(), SizeIs(1));
    EXPECT_EQ(Sorbel::Initialiser::StartupNode(), first);
    // One sign-in in total shows that the second set left before repeating the work of the first.
    EXPECT_THAT(Reports("games", "sign_in"), SizeIs(1));
}

TEST_F(StartUpServices, TheConsentFormShowsOnceAndRefusingDoesNotStopAds) {
    SetSettings({{"consent_form", true}});
    Launch();
    Wait(10);
    EXPECT_TRUE(HasText("Your privacy"));
    EXPECT_TRUE(UmpManager::I()->WaitForConsent());
    // While the form is open the game is waiting and the form does not count as shown; the answer,
    // even a refusal, turns both values round.
    EXPECT_FALSE(UmpManager::I()->IsShowedConsent());

    Click("cancel");
    Wait(2);
    EXPECT_FALSE(UmpManager::I()->WaitForConsent());
    EXPECT_TRUE(UmpManager::I()->IsShowedConsent());
    EXPECT_TRUE(Sorbel::AdsManager::IsRewardBasedVideoLoaded());

    Restart();
    // Nothing is clicked after the restart, so the main scene is reached without a second answer.
    EXPECT_EQ(SceneName(), "main");
}

TEST_F(StartUpServices, AFailedConsentRequestCountsAsAnsweredButAFailedFormStaysPending) {
    using platform::LocalConsent;
    // Pointers to members choose which of the two errors a pass sets, so both run the same steps.
    for (const auto step : {&LocalConsent::informationError, &LocalConsent::formError}) {
        Launch();
        Local<LocalConsent, platform::Consent>().*step = "no consent";
        Await(
            "the main scene", [this] { return SceneName() == "main"; }, 6);
        // Both failures let the main scene open. Only the failed form leaves consent awaited; a
        // failed information request ends the waiting.
        EXPECT_EQ(UmpManager::I()->WaitForConsent(), step == &LocalConsent::formError);
        EXPECT_THAT(TakeErrors(), ElementsAre("no consent"));
        Quit();
    }
}

TEST_F(StartUpServices, AskingForConsentHasTheAdClientRaiseItsEventsOnTheMainThread) {
    Launch();
    Wait(0.1);
    EXPECT_THAT(Reports("ad", "events_on_main_thread"), ElementsAre(json{{"on", true}}));

    Await("the main scene", [this] { return SceneName() == "main"; });
    Supply().deliverOnAnotherThread = true;
    auto& client = engine::Service<platform::AdMediation>();
    platform::FullScreenAd& unit = client.Unit(platform::AdFormat::Rewarded, "probe");
    std::vector<std::thread::id> threads;
    unit.loaded.Connect(engine::WholeRun(),
                        [&threads](const auto&) { threads.push_back(std::this_thread::get_id()); });
    // The first pass expects the id of another thread, the second that of the test. The wait lets
    // each load arrive before the setting changes, which keeps the ids in the order of the passes.
    for (const bool onMainThread : {false, true}) {
        client.SetEventsOnMainThread(onMainThread);
        unit.Load();
        Wait(1);
    }
    EXPECT_THAT(threads, ElementsAre(Ne(std::this_thread::get_id()), std::this_thread::get_id()));
}

}  // namespace

/*
 * Plays whole sessions with test ads switched on and checks when an ad shows and what revenue is
 * reported for it. A test hands its remote settings to UseTestAds before launching, then moves
 * time with Wait or SetClock and reads the recorded events. The audio tests deal one new game
 * after another and look for an icon, while the journey map tests watch the state of ad nodes in
 * the current scene.
 */
#include "engine/scene/scene.h"
#include "platform/ads/in_game_ads.h"
#include "services/ads/in_game/ads_object_visibility_handler.h"
#include "services/ads/in_game/gadsme_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "support/services_test.h"

namespace {

using namespace testing;

class AudioAds : public ServicesTest {
protected:
    void SetUp() override { SeedRecord("ThemeProfileData", {{"State", 2}}); }

    /// Whether the icon appears in a new game. The first game of a run never has it.
    bool NewGameHasTheIcon() {
        if (LookAtGame()) Click("home");
        Click("new_game");
        AwaitReady();
        Wait(0.2);
        return HasButton("ad_audio");
    }
};

TEST_F(AudioAds, PlayReportTheirRevenueAndThenKeepTheirPace) {
    UseTestAds({{"AudioAdSettings", {{"enable", true}, {"pacing", 100}}}});
    LaunchToHome();
    EXPECT_FALSE(NewGameHasTheIcon());
    ASSERT_TRUE(NewGameHasTheIcon());
    Click("ad_audio");
    Await("the ad to end", [] { return !HasButton("ad_audio"); });
    Wait(0.1);

    EXPECT_THAT(EventNames("ADS_"),
                ElementsAre("ADS_AUDIO_ICON_SHOW", "ADS_AUDIO_ICON_CLICK", "ADS_AUDIO_ICON_COMPLETE"));
    // 2000 micros are 2000 / 1,000,000 = 0.002 USD, the same sum that attribution gets below.
    EXPECT_THAT(Events("ad_revenue_addition"), ElementsAre(json::parse(R"({
        "mediation_type": "ironSource", "ad_unit": "Icon", "ad_network": "odeeo", "adFormat": "audio",
        "country": "", "instance_id": "audio_icon", "valuemicros": 2000.0, "value": 0.002, "currency": "USD",
        "level_mode": "Classic", "level": -1})")));
    EXPECT_THAT(Reports("attribution", "ad_revenue", {{"source", "publisher_sdk"}, {"revenue", 0.002}}),
                SizeIs(1));
    EXPECT_LT(FirebaseAnalyticsController::GetLTRevenue(), 0.002) << "only the banner counts toward it";

    const engine::DateTime closed = Now();
    // The pacing of 100 seconds is measured from the end of the ad. Checking at 85 leaves a margin
    // for the time it takes to deal the next game.
    SetClock(closed.AddSeconds(85));
    EXPECT_FALSE(NewGameHasTheIcon());
    SetClock(closed.AddSeconds(100));
    EXPECT_TRUE(NewGameHasTheIcon());

    // This icon was never clicked, so going home must remove it without a second COMPLETE event.
    Click("home");
    AwaitScreen("PortalScreen");
    Wait(0.1);
    EXPECT_FALSE(HasButton("ad_audio"));
    EXPECT_THAT(Events("ADS_AUDIO_ICON_COMPLETE"), SizeIs(1));
}

TEST_F(AudioAds, WaitForTheirStartDayAndForTheFirstDelay) {
    UseTestAds(
        {{"AudioAdSettings", {{"enable", true}, {"start_day", 1}}}, {"TimeWaitToShowInterstitial", 60}});
    LaunchToHome();
    // The result is dropped: this spends the run's game without an icon, so the refusal below can
    // only come from the start day.
    NewGameHasTheIcon();
    SetClock(Now().AddHours(23));
    EXPECT_FALSE(NewGameHasTheIcon());

    // 23 + 1 hours make the one day that start_day asks for. Restarting begins a new run, so its
    // first game is spent again, and the second stays without an icon until the 60 seconds have
    // passed.
    SetClock(Now().AddHours(1));
    Restart();
    NewGameHasTheIcon();
    EXPECT_FALSE(NewGameHasTheIcon());
    Wait(60);
    EXPECT_TRUE(NewGameHasTheIcon());
}

class InGameAds : public ServicesTest {
protected:
    void OpenTheMap(bool adsOn) {
        UseTestAds({{"EnableInAppAds", adsOn},
                    {"ConditionUnlockJourney", 1},
                    {"SpecialEvent", {{"Enabled", false}}}});
        LaunchToHome({{"totalWinDaily", 1}});
        Click("close");
        AwaitNoDialog();
        Click("tab_journey");
    }

    static bool AnyNodeIs(AdsObjectVisibilityHandler::AdsState state) {
        return std::ranges::any_of(engine::Scene::Current().FindAll<AdsObjectVisibilityHandler>(),
                                   [state](const auto* node) { return node->State() == state; });
    }
};

TEST_F(InGameAds, TakeTheCurrentLevelsPlaceOnceBehindTheCurtain) {
    using State = AdsObjectVisibilityHandler::AdsState;
    OpenTheMap(true);
    Await("the ad to load", [] { return AnyNodeIs(State::WaitLoad); });
    // Counted from the sight of loading, the ad is still hidden at 0.9 seconds, visible at 2.9,
    // still showing at 6.8 and gone at 7.8.
    Wait(0.9);
    EXPECT_FALSE(HasText("Test ad"));
    Wait(2);
    EXPECT_TRUE(HasText("Test ad"));
    Wait(3.9);
    EXPECT_TRUE(AnyNodeIs(State::Showing));
    Wait(1);
    EXPECT_FALSE(HasText("Test ad"));

    // The long wait would expose a repeated report. Unlike audio revenue, this revenue must not
    // reach attribution.
    Wait(20);
    const json expected{
        {"ad_network", "gadsme"}, {"adFormat", "ingame"}, {"ad_unit", "level_node"}, {"value", 0.0005}};
    EXPECT_THAT(Reports("event", "ad_revenue_addition", expected), SizeIs(1));
    EXPECT_THAT(Reports("attribution", "ad_revenue"), IsEmpty());
}

TEST_F(InGameAds, StayAwayWhileTheRemoteFlagIsOff) {
    OpenTheMap(false);
    // With the flag on, the ad is visible within 3 seconds of loading, so 5 seconds without it are
    // enough.
    EXPECT_FALSE(WaitUntil([] { return HasText("Test ad"); }, 5));
}

TEST_F(InGameAds, AreReportedOnceEvenWhenTheManagerStartsTwice) {
    OpenTheMap(true);
    // If a second Init added another impression handler, the single impression below would be
    // reported twice.
    GadsmeManager::Instance()->Init();
    engine::Service<platform::InGameAds>().impression({.placementId = "probe"});
    EXPECT_THAT(Reports("event", "ad_revenue_addition", {{"ad_unit", "probe"}}), SizeIs(1));
}

}  // namespace

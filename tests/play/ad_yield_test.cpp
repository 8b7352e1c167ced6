/*
 * Plays games against a scripted ad supply and checks which unit is loaded and shown, how its
 * revenue is reported, and how remote documents steer bids, revenue tiers and extra units. A test
 * sets its document, launches, watches ads through the fixture and then compares the traced
 * reports in order. An ad keeps the revenue it was loaded with, so a supply value has to be set
 * before the load it is meant for, often one show ahead of the ad that earns it.
 */
#include "platform/preferences.h"
#include "services/ads/ads_manager.h"
#include "services/ads/extra/zoz_ad_units_manager.h"
#include "services/analytics/firebase_analytics_controller.h"
#include "support/services_test.h"

namespace {

using namespace testing;
using Sorbel::AdsManager;

class AdYield : public ServicesTest {
protected:
    /// Watches the interstitial that is ready; the one loaded after it earns `nextRevenue`.
    void WatchInterstitial(double nextRevenue = 0.004) {
        // Has to come before the request: closing the ad leads to the next load, which would
        // otherwise go out at the old price.
        Supply().revenues["interstitial_main"] = nextRevenue;
        RequestInterstitial();
        CloseAd();
    }

    // Takes one field out of the matching ad reports and keeps their order, so that a test can
    // compare a whole sequence of units, bids or segments.
    std::vector<std::string> Values(const std::string& name, const std::string& key,
                                    const json& having = json::object()) {
        std::vector<std::string> values;
        for (const json& report : Reports("ad", name, having)) values.push_back(report[key]);
        return values;
    }

    void UseExtraUnits(const json& counts) { UseTestAds({{"MultipleAdUnits", {{"default", counts}}}}); }
};

TEST_F(AdYield, RevenueIsReportedInFullAndAddsUpAcrossARestart) {
    UseTestAds({{"FB_Unlocked_Achievement", {{"value", 0.01}, {"time", 48}}}});
    LaunchToHome({{"IsFirstLogin", true}});
    Supply().deliverOnAnotherThread = true;
    WatchInterstitial();

    EXPECT_THAT(Events("ad_revenue_sdk"), ElementsAre(json::parse(R"({
        "mediation_type": "ironSource", "ad_unit_name": "interstitial_main", "ad_unit_id": "interstitial_main",
        "ad_unit": "interstitial", "ad_network": "local", "country": "", "instance_name": "local_interstitial",
        "instance_id": "local_interstitial", "placement": "", "precision": "exact", "ab": "", "encrypted_cpm": "",
        "segment_name": "", "lifetime_revenue": 0.004, "conversion_value": 0, "valuemicros": 4000.0,
        "param_placement": "test break", "level_mode": "Others", "level": -1, "value": 0.004, "currency": "USD"})")));
    EXPECT_THAT(Events("ad_impression"), ElementsAre(json::parse(R"({
        "ad_platform": "ironSource", "ad_source": "local", "ad_unit_name": "local_interstitial",
        "ad_format": "interstitial", "currency": "USD", "value": 0.004})")));
    EXPECT_THAT(Reports("attribution", "ad_revenue"), ElementsAre(json::parse(R"({
        "source": "ironsource_sdk", "revenue": 0.004, "currency": "USD", "network": "local",
        "unit": "interstitial", "placement": "local_interstitial"})")));
    // One impression of 0.004 stays below the configured value of 0.01.
    EXPECT_THAT(Reports("attribution", "fb_mobile_achievement_unlocked"), IsEmpty());

    Restart();
    RequestReward();
    CloseAd();
    WatchInterstitial();
    // The total carries over the restart: 0.004 from the first run, 0.012 for the rewarded ad,
    // then 0.004 again, which makes 0.020. It passes 0.01 with the rewarded ad, at 0.016, and the
    // impression after that must not report the achievement a second time.
    EXPECT_DOUBLE_EQ(Events("ad_revenue_sdk").back()["lifetime_revenue"], 0.004 + 0.012 + 0.004);
    EXPECT_THAT(Reports("attribution", "fb_mobile_achievement_unlocked"), SizeIs(1));
    EXPECT_THAT(Reports("attribution", "fb_mobile_initiated_checkout"), SizeIs(1));

    // The total is stored as text. Text that merely begins with a number counts as 0, not as 12.
    engine::Service<platform::Preferences>().SetString("lifetime_revenue", "12 dollars");
    EXPECT_EQ(FirebaseAnalyticsController::GetLTRevenue(), 0);
}

TEST_F(AdYield, TheSocialNetworkHearsNothingOnceTheFirstHoursHavePassed) {
    UseTestAds(
        {{"FB_Unlocked_Achievement", {{"value", 0.001}, {"time", 48}}}, {"FB_Initiated_Checkout", 48}});
    LaunchToHome({{"IsFirstLogin", true}});
    // One hour past the 48 that both events allow. The 0.004 earned next is above the value of
    // 0.001, so time alone can hold the achievement back.
    SetClock(Now().AddHours(49));
    WatchInterstitial();
    EXPECT_THAT(TracedNames("attribution"), Not(Contains(StartsWith("fb_mobile"))));
}

TEST_F(AdYield, ABidComesBeforeTheLoadAndAFailedOneDoesNotStopIt) {
    UseTestAds({{"UseAPS", true}, {"UseAPSVideo", true}});
    LaunchToHome();
    Supply().deliverOnAnotherThread = true;
    // Drops the bid and load made at launch, which leaves one of each for every ad watched below.
    ClearTrace();
    WatchInterstitial();
    // Set between the two shows, so it hits the bid for the load after the second one. That load
    // still goes out and is filled by the plain network.
    Supply().bidsFail = true;
    WatchInterstitial();

    const json bid{{"kind", "Video"}, {"slot", "interstitial_video_slot"}, {"width", 320}, {"height", 480}};
    EXPECT_THAT(Reports("ad", "bid"), ElementsAre(bid, bid));
    EXPECT_THAT(Values("loaded", "network"), ElementsAre("local_bidder", "local"));
}

TEST_F(AdYield, BannersAreBidAgainAfterAnImpressionExceptOnTablets) {
    UseTestAds({{"UseAPS", true}});
    LaunchToHome();
    // Clears the trace first, so each call answers with the bids of its own banner and
    // interstitial. Without UseAPSVideo the interstitial bids as "Interstitial" instead of
    // "Video".
    const auto bidsForABannerAndAnInterstitial = [this] {
        ClearTrace();
        AdsManager::ShowBanner();
        Wait(5);
        WatchInterstitial();
        return Values("bid", "kind");
    };
    EXPECT_THAT(bidsForABannerAndAnInterstitial(), ElementsAre("Banner", "Interstitial"));

    // A tablet's screen, set before the restart so that the new run starts with it. The
    // interstitial must still bid there; the banner alone drops out.
    options.screen = {1536, 2048};
    Restart();
    EXPECT_THAT(bidsForABannerAndAnInterstitial(), ElementsAre("Interstitial"));
}

TEST_F(AdYield, TheSegmentFollowsTheTierOfTheRecentAverage) {
    UseTestAds(json::parse(R"({"CustomSegment": "fallback", "ecpmTracker": {
        "inter": {"enable": true, "avg_imps": 2,
                  "tiers": [{"name": "A", "from": 2, "to": 4}, {"name": "B", "from": 4, "to": 0}]},
        "rv": {"enable": false, "tiers": [{"name": "1", "from": 0, "to": 0}]}}})"));
    // The first ad is loaded during the launch, so its price is set in the script. The last price
    // handed to WatchInterstitial below belongs to an ad that is loaded but never watched.
    LaunchScripted([] { Supply().revenues["interstitial_main"] = 0.001; });
    ClearTrace();

    // Per thousand: 1, 5, 3, 1, so the averages of two are 1, 3, 4, 2.
    for (const double next : {0.005, 0.003, 0.001, 0.001}) WatchInterstitial(next);
    // A tier includes its `from` and excludes its `to`, and a `to` of 0 leaves it open. An average
    // of 1 lies below both tiers and gives the fallback, 3 gives A, 4 is already B, and 2 is A
    // again.
    EXPECT_THAT(Values("segment", "name"), ElementsAre("fallback", "IntA", "IntB", "IntA"));
    EXPECT_FLOAT_EQ(engine::Service<platform::Preferences>().GetFloat("ecpmInt"), 2);
}

TEST_F(AdYield, AMalformedTierDocumentSwitchesTheTiersOff) {
    // The `inter` part would work by itself: a tier without `to` is accepted in the test of the
    // previous run's document. The number where `rv` needs a list is enough to discard it as well.
    UseTestAds(json::parse(R"({"ecpmTracker": {
        "inter": {"enable": true, "tiers": [{"name": "A", "from": 0}]}, "rv": {"tiers": 7}}})"));
    LaunchScripted([] {});
    WatchInterstitial();
    EXPECT_THAT(Reports("ad", "segment"), IsEmpty());
}

TEST_F(AdYield, TheDearestReadyUnitIsShownAndTheFirstWinsATie) {
    UseExtraUnits({{"inter_ad_units", 5}});
    LaunchScripted([] {
        Supply().revenues = {{"interstitial_a", 0.010}, {"interstitial_b", 0.012}, {"interstitial_c", 0.012}};
    });
    // Replaces the prices once the first ads are loaded. Those keep 0.010, 0.012 and 0.012, while
    // the reloads come in cheap, so a unit that has been shown drops behind. By the fourth show
    // the main unit ties with the reloaded c at 0.004 and wins as the first.
    Supply().revenues = {{"interstitial_a", 0.001}, {"interstitial_b", 0.001}, {"interstitial_c", 0.004}};
    for (int show = 0; show < 4; ++show) WatchInterstitial();

    EXPECT_THAT(Values("displayed", "unit"),
                ElementsAre("interstitial_b", "interstitial_c", "interstitial_a", "interstitial_main"));
    EXPECT_EQ(answers, Answers(4, true));
}

TEST_F(AdYield, AnExtraRewardedUnitRewardsAndIsLoadedAgain) {
    UseExtraUnits({{"rv_ad_units", 1}});
    // At 0.05 the extra unit beats the main one. Seeing it displayed twice proves that it was
    // loaded again after the first close.
    LaunchScripted([] { Supply().revenues["rewarded_a"] = 0.05; });
    for (int show = 0; show < 2; ++show) {
        RequestReward();
        CloseAd();
    }
    EXPECT_THAT(Values("displayed", "unit"), ElementsAre("rewarded_a", "rewarded_a"));
    EXPECT_EQ(answers, Answers(2, true));
}

TEST_F(AdYield, AnExtraRewardedUnitWaitsTwoSecondsForALateReward) {
    UseExtraUnits({{"rv_ad_units", 1}});
    LaunchScripted([] {});
    for (const float lateness : {1.f, 3.f}) {
        Supply().rewardLateness = lateness;
        // Asks the extra units directly, so the main rewarded unit cannot be picked instead.
        ZozAdUnitsManager::Instance()->ShowRewardedAds([this](bool earned) { answers.push_back(earned); },
                                                       "");
        CloseAd();
        // Outlasts both the two-second limit and the later reward: 1 second late still counts, 3
        // seconds late has already been answered with false.
        Wait(4);
    }
    EXPECT_EQ(answers, (Answers{true, false}));
}

TEST_F(AdYield, AnExtraUnitThatPaysNothingBesideAnEmptyMainUnitReportsFalse) {
    UseExtraUnits({{"inter_ad_units", 1}});
    LaunchScripted([] {
        // A ready ad worth 0 is not shown even when the main unit has nothing. Both the ordinary
        // and the forced request must still answer, or a waiting caller would hang.
        Supply().revenues["interstitial_a"] = 0;
        Supply().unfilledUnits = {"interstitial_main"};
    });
    RequestInterstitial();
    Wait(3);
    AdsManager::ForceShowInterstitial([this](bool shown) { answers.push_back(shown); }, "forced");
    Wait(3);
    EXPECT_EQ(answers, (Answers{false, false}));
    EXPECT_THAT(Events("ADS_INTERSTITIAL_COMPLETE"), IsEmpty());
}

TEST_F(AdYield, AnExtraUnitBacksOffUpToTheRemoteCap) {
    UseExtraUnits({{"inter_ad_units", 1}, {"inter_max_retry", 2}});
    LaunchScripted([] { Supply().unfilledUnits = {"interstitial_a"}; });
    // Lets the shorter waits at the start pass, so that the count below sees the capped delay
    // alone.
    Wait(10);
    ClearTrace();
    Wait(42);
    // Loads about 4 seconds apart make roughly 42 / 4, or 10. A delay that kept growing past the
    // cap would give far fewer than 9.
    EXPECT_THAT(Reports("ad", "load", {{"unit", "interstitial_a"}}).size(), AllOf(Ge(9), Le(11)));
}

TEST_F(AdYield, TiersAndExtraUnitsFollowWhatThePreviousRunFetched) {
    UseTestAds(json::parse(R"({"MultipleAdUnits": {"default": {"rv_ad_units": 1}},
        "ecpmTracker": {"inter": {"enable": true, "tiers": [{"name": "A", "from": 0}]}}})"));
    LaunchToHome();
    WatchInterstitial();
    // The first run fetches the document but still works without it; the restart below is what
    // puts it to use.
    EXPECT_THAT(Values("load", "unit"), Not(Contains("rewarded_a")));
    EXPECT_THAT(Values("segment", "name"), IsEmpty());

    Restart();
    WatchInterstitial();
    EXPECT_THAT(Values("load", "unit"), Contains("rewarded_a"));
    EXPECT_THAT(Values("segment", "name"), ElementsAre("IntA"));
}

TEST_F(AdYield, ADocumentThatAllowsNoExtraUnitsGivesNone) {
    LaunchToHome();
    // In turn: more memory asked for than the device has, no counts at all, negative counts down
    // to one far outside the range of an int, a valid count beside one of the wrong type, and an
    // array in place of an object.
    for (const char* document :
         {R"({"min_ram": 100000, "default": {"inter_ad_units": 2}})", R"({"min_ram": 0})",
          R"({"default": {"inter_ad_units": -3, "rv_ad_units": -1e300}})",
          R"({"default": {"inter_ad_units": 2, "rv_ad_units": "two"}})", "[4]"}) {
        UseTestAds({{"MultipleAdUnits", json::parse(document)}});
        // Two restarts are needed: the first run fetches the document, and the second, whose loads
        // are checked, acts on it.
        Restart();
        ClearTrace();
        Restart();
        EXPECT_THAT(Values("load", "unit"),
                    UnorderedElementsAre("interstitial_main", "rewarded_main", "banner"))
            << document;
    }
}

}  // namespace

/*
 * Checks when interstitials and banners may appear and what the game is told about them: delays,
 * spacing, retries after failed loads, milestones and the return to the app. The tests set the
 * remote values with UseTestAds before launching, then move the clock or wait and read the trace.
 * `answers` collects the results of RequestInterstitial in order, true for an ad that counts as
 * shown, so its length also shows whether a request is still open.
 */
#include "data/records/user_profile_data.h"
#include "services/ads/ads_manager.h"
#include "support/services_test.h"

namespace {

using namespace testing;
using platform::AdFormat;
using Sorbel::AdsManager;

class InterstitialAds : public ServicesTest {
protected:
    size_t Shown() { return Reports("ad", "displayed", {{"format", "interstitial"}}).size(); }

    void LeaveAndReturn() {
        SetPause(true);
        SetPause(false);
    }

    /// The whole seconds between the loads of a format, until `count` gaps are known.
    std::vector<int> GapsBetweenLoads(const std::string& format, size_t count) {
        // Steps of a quarter second are rounded to whole ones, so a load after 2 s that is noticed
        // at 2.25 s still counts as 2. The limit of 100 s ends the loop if no load comes, and the
        // gap is then too long to match. The trace is cleared at each step, so callers must read
        // earlier events first.
        std::vector<int> gaps;
        while (gaps.size() < count) {
            const engine::DateTime before = Now();
            do {
                ClearTrace();
                Wait(0.25);
            } while (Reports("ad", "load", {{"format", format}}).empty() &&
                     (Now() - before).TotalSeconds() < 100);
            gaps.push_back(static_cast<int>(std::lround((Now() - before).TotalSeconds())));
        }
        return gaps;
    }
};

TEST_F(InterstitialAds, WaitForTheFirstDelayAndThenKeepTheirSpacing) {
    UseTestAds({{"WaitingTimeForFirstInters", 60}, {"TimeWaitToShowInterstitial", 30}});
    const engine::DateTime start = Now();
    LaunchToHome({{"IsFirstLogin", true}});

    // At 60 s the request is still refused, and at 63 s it is granted.
    SetClock(start.AddSeconds(60));
    RequestInterstitial();
    EXPECT_THAT(answers, IsEmpty()) << "never inside the call";
    Frame();
    EXPECT_EQ(answers, Answers{false});

    SetClock(start.AddSeconds(63));
    RequestInterstitial();
    Wait(10);
    EXPECT_EQ(answers, Answers{false}) << "the game must not go on under the ad";
    CloseAd();
    EXPECT_EQ(answers, (Answers{false, true}));

    // The spacing of 30 s is tested from both sides: after 28 s an ad is still forbidden, after 31
    // s it is allowed.
    Wait(28);
    EXPECT_FALSE(AdsManager::IsCanShowInterstitial());
    Wait(3);
    EXPECT_TRUE(AdsManager::IsCanShowInterstitial());
}

TEST_F(InterstitialAds, StandBetweenTheButtonAndTheGame) {
    UseTestAds({{"EnableUnexpectedAds", true}});
    LaunchToHome();
    Click("new_game");
    Await("the ad", [] { return HasButton("ad_close"); });
    // However long the ad stays open, the game must not start behind it.
    Wait(5);
    EXPECT_EQ(ScreenName(), "PortalScreen");
    CloseAd();
    AwaitScreen("ClassicGameScreen");

    EXPECT_THAT(Reports("event", "ad_revenue_sdk", {{"param_placement", "new game classic from home"}}),
                SizeIs(1));
}

TEST_F(InterstitialAds, OneThatFailsToDisplayIsNeverReportedComplete) {
    UseTestAds();
    LaunchToHome();
    // Set after the launch, so the ad loads normally and fails only when it is to be displayed.
    Supply().displayFails = true;
    RequestInterstitial();
    Wait(5);
    EXPECT_EQ(answers, Answers{false});
    EXPECT_THAT(EventNames("ADS_"), ElementsAre("ADS_INTERSTITIAL_SHOW"));
    EXPECT_TRUE(AdsManager::IsInterstitialLoaded()) << "loaded again";
}

TEST_F(InterstitialAds, OneThatKeepsThePlayerAwayOverThreeMinutesCountsAsNotShown) {
    UseTestAds();
    LaunchToHome();
    // One second on either side of 180: the first ad counts as shown, the second does not. The
    // clock is moved rather than waited out.
    for (const int seconds : {179, 181}) {
        RequestInterstitial();
        Wait(0.2);
        SetClock(Now().AddSeconds(seconds));
        CloseAd();
        Wait(3);
    }
    EXPECT_EQ(answers, (Answers{true, false}));
}

TEST_F(InterstitialAds, FailedLoadsBackOffUpTo64SecondsAndASuccessStartsOver) {
    UseTestAds();
    LaunchToHome();
    // Without loading time, the gaps measured below are those between the tries alone.
    Supply().loadSeconds = 0;
    Supply().loadErrorCode = 1036;
    const auto useUpTheAdAndFailFromNowOn = [this] {
        // Comes before the request: the ad already loaded is still shown, and the load that
        // replaces it is the first to fail.
        Supply().unfilledFormats = {AdFormat::Interstitial};
        RequestInterstitial();
        Click("ad_close");
        Wait(0.1);
    };

    useUpTheAdAndFailFromNowOn();
    EXPECT_THAT(Events("ADS_INTERSTITIAL_LOAD_FAILED_SHOWING"), SizeIs(1));
    // The gap doubles with each failure; the second 64 shows that it stops growing.
    EXPECT_THAT(GapsBetweenLoads("interstitial", 7), ElementsAre(2, 4, 8, 16, 32, 64, 64));

    Supply().unfilledFormats.clear();
    // Outlasts the longest gap, so the pending retry comes due and succeeds before the next
    // failure is provoked.
    Wait(65);
    useUpTheAdAndFailFromNowOn();
    EXPECT_THAT(GapsBetweenLoads("interstitial", 1), ElementsAre(2));
}

TEST_F(InterstitialAds, TheFifthViewIsAMilestoneEvenAcrossARestart) {
    UseTestAds();
    LaunchToHome();
    for (int view = 1; view <= 6; ++view) {
        // Three views lie on each side of the restart. If the count were lost, it would never get
        // past three and no milestone would be reported.
        if (view == 4) Restart();
        RequestInterstitial();
        CloseAd();
    }
    EXPECT_THAT(EventNames("ad_view_"), ElementsAre("ad_view_5"));
}

// The six clicks alternate, so the third and the fifth are both interstitials. Counted by format,
// each would reach three and report "ad_click_3" twice.
TEST_F(InterstitialAds, ClicksOfBothFormatsCountTowardTheSameMilestones) {
    LaunchToHome();
    for (int round = 0; round < 3; ++round) {
        AdsManager::Ins().OnInterstitialClickedEvent();
        AdsManager::Ins().OnRewardedAdClickedEvent();
    }
    EXPECT_THAT(EventNames("ad_click_"), ElementsAre("ad_click_3", "ad_click_5"));
}

TEST_F(InterstitialAds, OneGreetsTheReturnToTheAppButNotTheReturnFromItself) {
    UseTestAds({{"SplashAdsEnabled", true}});
    LaunchToHome();
    Wait(2);
    LeaveAndReturn();
    Wait(1.5);
    EXPECT_TRUE(HasDialog("Loading"));
    EXPECT_EQ(Shown(), 0);
    CloseAd();
    EXPECT_THAT(EventNames("ADS_"), ElementsAre("ADS_INTERSTITIAL_SHOW_FORCED", "ADS_INTERSTITIAL_SHOW",
                                                "ADS_INTERSTITIAL_COMPLETE"));
    EXPECT_THAT(Dialogs(), IsEmpty());

    Wait(20);
    LeaveAndReturn();
    // Also carries the time past the 35 s, so that in the next step only the flag can hold the ad
    // back.
    Wait(20);
    EXPECT_EQ(Shown(), 1) << "within 35 s of the last";

    Kavrin::UserProfileData::Ins().isSkipNextIntersAds = true;
    LeaveAndReturn();
    Wait(3);
    EXPECT_EQ(Shown(), 1) << "the game itself sent the player away";

    // The flag was good for one return; this one shows an ad again.
    LeaveAndReturn();
    Wait(3);
    EXPECT_EQ(Shown(), 2);
}

TEST_F(InterstitialAds, TheBannerShowsInAGameAndFollowsTheNetworkOnReturn) {
    UseTestAds();
    LaunchToHome();
    EXPECT_FALSE(HasButton("ad_banner"));
    Click("new_game");
    AwaitReady();
    Wait(2);
    EXPECT_TRUE(HasButton("ad_banner"));

    SetNetwork(false);
    // Going offline takes the banner away once the player returns; coming back online needs no
    // return.
    LeaveAndReturn();
    Wait(2);
    EXPECT_FALSE(HasButton("ad_banner"));
    SetNetwork(true);
    Wait(2.5);
    EXPECT_TRUE(HasButton("ad_banner"));
}

// As a real banner does, the test banner takes the player to its advertiser.
TEST_F(InterstitialAds, ATapOnTheBannerOpensItsAdvertisersPage) {
    UseTestAds();
    LaunchToHome();
    Click("new_game");
    AwaitReady();
    Wait(2);
    // Drops the events of the launch, so that the page opened below can only come from the tap.
    ClearTrace();
    Click("ad_banner");
    EXPECT_THAT(Reports("ad", "clicked", {{"format", "banner"}}), SizeIs(1));
    EXPECT_THAT(TracedNames("open"), ElementsAre("https://tessaly.example/advertiser"));
    EXPECT_TRUE(HasButton("ad_banner")) << "the banner stays";
}

// Without UseTestAds no banner loads here, so one first try and three more make four within the
// minute.
TEST_F(InterstitialAds, ABannerThatFailsToLoadIsTriedThreeMoreTimes) {
    LaunchToHome();
    Wait(60);
    EXPECT_THAT(Reports("ad", "load", {{"format", "banner"}}), SizeIs(4));
}

}  // namespace

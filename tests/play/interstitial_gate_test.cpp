/*
 * Checks GameUtils::ShowInters, which may put an interstitial between a caller and what the caller
 * does next. Pass hands it a callback that counts in `continued`, and ExpectContinuedOnce waits
 * before it reads the count, so that a late second call is caught as well as a missing one.
 * LaunchWithAnAdReady brings the game to the point where an ad may be shown, so that each test can
 * then disturb a single condition.
 */
#include "core/utils/game_utils.h"
#include "engine/base/frame_time.h"
#include "engine/tween/tween.h"
#include "services/ads/ads_manager.h"
#include "support/play_test.h"

using Sorbel::AdsManager;

// Every path through the gate must continue its caller exactly once.
class InterstitialGateTest : public PlayTest {
protected:
    void LaunchWithAnAdReady() {
        SetSettings({{"ads", "all"}});
        SetRemote({{"WaitingTimeForFirstInters", 1}, {"TimeWaitToShowInterstitial", 1}});
        LaunchToHome();
        Await("an interstitial", AdsManager::IsCanShowInterstitial);
    }
    void Pass(const std::string& reason, bool isShowWaiting) {
        GameUtils::ShowInters([this] { ++continued; }, reason, isShowWaiting);
    }
    void ExpectContinuedOnce() {
        Wait(10);
        EXPECT_EQ(continued, 1);
        EXPECT_FALSE(HasDialog("Loading"));
    }

    static constexpr const char* REASON = "before show win dc";
    int continued = 0;
};

TEST_F(InterstitialGateTest, WithoutAnAdTheCallerGoesOnAtOnce) {
    LaunchToHome();
    Pass(REASON, true);
    // An empty callback must be tolerated too.
    GameUtils::ShowInters({}, REASON, true);
    // Read without any wait, so the callback has to run inside the call.
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(HasDialog("Loading"));
    ExpectContinuedOnce();
}

TEST_F(InterstitialGateTest, APlacementThatIsSwitchedOffGoesOnAtOnce) {
    LaunchWithAnAdReady();
    // An ad is ready here, so only the placement itself can be the reason for going on without
    // one.
    Pass("new game classic from home", true);
    EXPECT_EQ(continued, 1);
    ExpectContinuedOnce();
}

TEST_F(InterstitialGateTest, TheWaitSurvivesStoppedTimeAndTheKillingOfAllTweens) {
    LaunchWithAnAdReady();
    Pass(REASON, true);
    // A wait that ran on scaled time or on a tween would now never end.
    engine::Time().scale = 0;
    engine::tween::KillAll();
    Wait(0.4);
    EXPECT_TRUE(HasDialog("Loading"));
    EXPECT_FALSE(HasButton("ad_close"));
    Click("ad_close");
    // The scale is shared by the whole game, so it is put back before the rest is awaited.
    engine::Time().scale = 1;
    ExpectContinuedOnce();
}

TEST_F(InterstitialGateTest, WithoutTheWaitTheAdComesAtOnce) {
    LaunchWithAnAdReady();
    Pass(REASON, false);
    EXPECT_FALSE(HasDialog("Loading"));
    EXPECT_EQ(continued, 0);
    Click("ad_close");
    ExpectContinuedOnce();
}

TEST_F(InterstitialGateTest, AnAdThatIsForbiddenDuringTheWaitStillContinues) {
    LaunchWithAnAdReady();
    Pass(REASON, true);
    // The ad was allowed when the wait began and is not when it ends, so the gate cannot rely on
    // its first check.
    AdsManager::SetInterstitialFirstDelay(1000);
    ExpectContinuedOnce();
    EXPECT_FALSE(HasButton("ad_close"));
}

TEST_F(InterstitialGateTest, OfTwoRequestsForTheSameAdTheLaterGoesOn) {
    LaunchWithAnAdReady();
    GameUtils::ShowInters([] { ADD_FAILURE() << "The replaced request went on"; }, REASON, true);
    Pass(REASON, true);
    Click("ad_close");
    ExpectContinuedOnce();
}

// So a player cannot make the second request that would replace the first.
TEST_F(InterstitialGateTest, NoButtonAnswersWhileARequestWaits) {
    LaunchWithAnAdReady();
    Pass(REASON, true);
    // Looks once per frame at 60 frames a second, so that a button that answers only briefly is
    // noticed. The loop also ends if the caller goes on without an ad.
    while (!HasButton("ad_close") && continued == 0) {
        ASSERT_FALSE(HasButton("new_game") || HasButton("settings") || HasButton("tab_daily"));
        Wait(1 / 60.0);
    }
    Click("ad_close");
    ExpectContinuedOnce();
}

/*
 * Requests rewarded videos and checks what the player gets, what is reported and what the caller
 * is told. The fixture collects the outcomes in answers: true for a reward, false for a refusal or
 * an early exit, and no entry at all when the connection or the display fails. Tests that need
 * another supply, network or setting put it in place before the request that is to meet it.
 */
#include "services/ads/ads_manager.h"
#include "support/services_test.h"

namespace {

using namespace testing;

using RewardedAds = ServicesTest;

TEST_F(RewardedAds, AsInstalledTheCardEarnsHintsAndNoOtherAdAppears) {
    StartClassic();
    // Uses up the free hints, since the hint button leads to the card only when none is left.
    while (Look().hints > 0) {
        Click("hint");
        PlayMove();
        AwaitReady();
    }
    SetClock(Now().AddHours(1));
    ClearTrace();

    Click("hint");
    Await("the card", [] { return HasButton("ad_skip"); });
    // At 2.5 s the card cannot be closed yet, only skipped, and skipping earns nothing.
    Wait(2.5);
    EXPECT_FALSE(HasButton("ad_close"));
    CloseAd();

    EXPECT_EQ(Look().hints, 3);
    EXPECT_THAT(TracedNames("ad"), IsSupersetOf({"displayed", "impression", "rewarded", "closed"}));
    EXPECT_THAT(EventNames("ADS_"), ElementsAre("ADS_REWARD_SHOW", "ADS_REWARD_COMPLETE"));
    EXPECT_THAT(Events("get_hint_with_reward"), SizeIs(1));
    EXPECT_TRUE(PlayMove());

    LoseGame();
    // Counted since the trace was cleared, so the one display is the hint's card and the loss has
    // shown no ad.
    EXPECT_THAT(Reports("ad", "displayed"), SizeIs(1));
}

TEST_F(RewardedAds, ACardThatIsLeftAloneClosesItselfAndRewards) {
    LaunchToHome();
    RequestReward();
    // The second request comes while the first is under way and is dropped: one card is shown and
    // one answer arrives.
    RequestReward();
    Wait(6);
    EXPECT_EQ(answers, Answers{true});
    EXPECT_THAT(Reports("ad", "displayed"), SizeIs(1));
}

TEST_F(RewardedAds, LeavingEarlyOrARewardAfterTheCloseEarnsNothing) {
    LaunchToHome();
    RequestReward();
    Click("ad_skip");
    Wait(1);
    EXPECT_EQ(answers, Answers{false});

    // The reward now comes 0.2 s after the close, when the request has already been answered with
    // false. The wait of 1 s gives it time to arrive and be ignored.
    Supply().rewardLateness = 0.2f;
    RequestReward();
    CloseAd();
    Wait(1);
    EXPECT_EQ(answers, (Answers{false, false}));
    EXPECT_THAT(Events("ADS_REWARD_COMPLETE"), IsEmpty());
}

// The card pauses the game as it opens, and a press made on the frame before is cancelled: nothing is listed
// then.
TEST_F(RewardedAds, NothingIsListedOnTheFrameBeforeTheCardOpens) {
    UseTestAds();
    StartClassic();
    // The banner stands above the dialog that waits for the card.
    ASSERT_TRUE(WaitUntil([] { return HasButton("ad_banner"); }, 5)) << Situation();
    Await("the video", [] { return Sorbel::AdsManager::IsRewardBasedVideoLoaded(); });
    RequestReward();
    std::vector<std::string> listedBefore = AnsweringButtons();
    for (int frame = 0; frame < 600 && !HasButton("ad_skip"); ++frame) {
        // Taken before the frame is run, so that when the loop stops the list is the one from the
        // frame just before the card. The reading above the loop serves if the card is there at
        // once.
        listedBefore = AnsweringButtons();
        Frame();
    }
    ASSERT_TRUE(HasButton("ad_skip")) << Situation();
    EXPECT_THAT(listedBefore, IsEmpty());
}

TEST_F(RewardedAds, AFailedProbeOrDisplayGivesNoAnswerAndDoesNotBlockTheNextRequest) {
    LaunchToHome();
    SetNetwork(false);
    RequestReward();
    Wait(0.5);
    EXPECT_TRUE(HasText("check your connection"));

    SetNetwork(true);
    Supply().displayFails = true;
    RequestReward();
    Wait(5);
    // Neither the missing connection nor the failed display has answered, and new_game being
    // listed shows that the screen is free again.
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(HasButton("new_game"));

    Supply().displayFails = false;
    RequestReward();
    CloseAd();
    EXPECT_EQ(answers, Answers{true});
}

TEST_F(RewardedAds, WithoutAdsTheRequestIsRefusedWithAMessage) {
    SetSettings({{"ads", "none"}});
    LaunchToHome();
    RequestReward();
    Wait(0.5);
    // Unlike a failed display, a supply without ads does answer, so the caller learns that no
    // reward will come.
    EXPECT_EQ(answers, Answers{false});
    EXPECT_TRUE(HasText("No video right now"));
}

TEST_F(RewardedAds, AWrongAdsSettingIsNamedAndTheBundledOneServes) {
    SetSettings({{"ads", "some"}});
    LaunchToHome();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"ads\"")));
    EXPECT_EQ(Supply().mode, platform::AdSupply::Mode::Rewarded);
    RequestReward();
    Wait(6);
    EXPECT_EQ(answers, Answers{true});
}

}  // namespace

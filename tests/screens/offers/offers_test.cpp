/*
 * Drives the rating and group offers from the dialog to what leaves the game: a mail, a store
 * visit or an opened address. Offer asks the DialogManager for a dialog and reports whether it
 * agreed to show, clicks answer it, and the trace and the profile flags tell the result. Remote
 * values and settings are set before the launch in these tests.
 */
#include "screens/dialogs/dialog_manager.h"
#include "screens/screens_test.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class OffersTest : public ScreensTest {
protected:
    /// Whether the dialog agreed to show.
    static bool Offer(DialogType type) { return DialogManager::Instance().ShowDialog(type)->IsShowed(); }
};

TEST_F(OffersTest, ALowRatingBecomesAFeedbackMailWhenTheSwitchIsOn) {
    Configure({{"FakeReview", true}});
    SetSettings({{"support_mailbox", "help@example.org"}});
    LaunchToHome();
    ASSERT_TRUE(Offer(DialogType::RateUs));
    // Four stars still count as low here, so confirming leads to the feedback form instead of the
    // store.
    Click("star_4");
    Click("confirm");
    // The form offers no confirm button until something has been typed.
    EXPECT_FALSE(HasButton("confirm"));
    // The typed text must stay inside the mail body. Unescaped, "&cc=x" would add a recipient
    // field and "+" could be read as a space, hence %26, %3D and %2B below.
    Type("1+1 &cc=x");
    Click("confirm");
    EXPECT_THAT(TracedNames("open"),
                ElementsAre(AllOf(StartsWith("mailto:help@example.org?subject=Tessaly%20-%20Feedback"
                                             "&body=1%2B1%20%26cc%3Dx%0A"),
                                  HasSubstr("App%20name%3A%20Tessaly"))));
    Click("confirm");
    AwaitNoDialog();
    EXPECT_TRUE(Profile().hideRateUsPermanently);
}

TEST_F(OffersTest, WithTheSwitchOffEveryRatingGoesToTheStore) {
    LaunchToHome();
    Offer(DialogType::RateUs);
    Click("star_2");
    Click("confirm");
    Wait(1);
    EXPECT_TRUE(HasText("Thank you!"));
    EXPECT_EQ(CountTraced("event", "popuprate_click"), 1);
    EXPECT_THAT(TracedNames("open"), IsEmpty());
    Click("confirm");
    AwaitNoDialog();
}

TEST_F(OffersTest, AnOfferPutOffStaysSilentUntilAnotherDay) {
    LaunchToHome({{"lastLoginDate", Now().ToString()}});
    for (const DialogType type : {DialogType::RateUs, DialogType::JoinFacebookGroup}) {
        // While this flag is set the offer is refused, and that refusal does not use up the day's
        // offer, since the same type shows once the flag is cleared.
        Profile().unlockJourneyShowed = true;
        EXPECT_FALSE(Offer(type));
        Profile().unlockJourneyShowed = false;
        EXPECT_TRUE(Offer(type));
        Click("close");
        AwaitNoDialog();
    }
    Restart();
    // Both calls run, because || goes on to the second only when the first is false, as expected
    // here.
    EXPECT_FALSE(Offer(DialogType::RateUs) || Offer(DialogType::JoinFacebookGroup));
    // The clock moves before the restart, so the new launch already sees the next day.
    SetClock(Now().AddDays(1));
    Restart();
    EXPECT_TRUE(Offer(DialogType::RateUs) && Offer(DialogType::JoinFacebookGroup));
}

TEST_F(OffersTest, TheFifthStageInvitesToTheGroup) {
    nlohmann::json profile = SavedClassicGame({"5 5"});
    // The stage counter starts at 5 and the board holds a single pair, so one match clears it and
    // brings the invitation.
    profile["LevelStageMode"] = {5, 1, 1, 1, 1, 1};
    LaunchToHome(profile);
    Click("continue");
    TapPair({0, 0}, {1, 0});
    AwaitDialog("JoinFacebookGroup");
    Click("confirm");
    AwaitNoDialog();
    EXPECT_EQ(CountTraced("event", "popupjoinfb_click"), 1);
    EXPECT_EQ(TracedNames("open").size(), 1U);
    EXPECT_TRUE(Profile().hideJoinFBPermanently);
}

TEST_F(OffersTest, AGroupAddressThatNothingOpensIsReported) {
    SetSettings({{"group_address", ""}});
    LaunchToHome();
    Offer(DialogType::JoinFacebookGroup);
    Click("confirm");
    Wait(0.7);
    EXPECT_TRUE(HasText("No app on this device"));
    // Confirming settles the offer for good even when no app could open the address.
    EXPECT_TRUE(Profile().hideJoinFBPermanently);
}

}  // namespace

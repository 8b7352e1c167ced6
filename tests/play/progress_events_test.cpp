/*
 * Checks the values that progress reports to analytics and attribution. Two tests call the
 * milestone trackers directly, which covers many stages and levels without playing them. The other
 * two play the second level of the first journey, to a win and to a loss after a revive, and then
 * look up the reports by name and parameters.
 */
#include "data/records/user_profile_data.h"
#include "services/analytics/milestones.h"
#include "support/services_test.h"

// Every whole-game test holds the form of its events against the catalogue; these look at their values.
namespace {

using namespace testing;

class ProgressEvents : public ServicesTest {
protected:
    void StartTheSecondJourneyLevel() {
        // One daily win in the profile meets the unlock condition of one. The event is off so that
        // it brings no dialog of its own, and with no free continue a revive has to be paid for
        // with a video.
        SetRemote({{"ConditionUnlockJourney", 1},
                   {"SpecialEvent", {{"Enabled", false}}},
                   {"ReviveConfig", {{"journey", true}, {"freecontinue", 0}}}});
        LaunchToHome({{"totalWinDaily", 1}, {"journeyLevelToPlay", 2}});
        Click("close");
        AwaitNoDialog();
        Click("tab_journey");
        Wait(1.5);
        Click("play");
        AwaitReady();
    }
};

TEST_F(ProgressEvents, AStageMilestoneIsSentOnceButEveryStageSendsItsValue) {
    LaunchToHome();
    // Stage 3 is a milestone and stage 6 is not. The milestone is remembered across the restart,
    // so its token goes out once, while the value token goes out on each call: 3, 6, 3.
    for (const int stage : {3, 6}) Milestones::TrackClassicStage(stage);
    Restart();
    Milestones::TrackClassicStage(3);

    EXPECT_THAT(EventNames("complete_"), ElementsAre("complete_stage_3"));
    const auto value = [](const char* stage) { return json{{"token", "a-stage-value"}, {"value", stage}}; };
    EXPECT_THAT(Reports("attribution", "event"),
                ElementsAre(json{{"token", "a-stage-3"}}, value("3"), value("6"), value("3")));
}

TEST_F(ProgressEvents, EveryMilestoneHasATokenOfItsOwn) {
    LaunchToHome();
    const GameplayTrackingData milestones;
    for (const int stage : milestones.StageToTrack) Milestones::TrackClassicStage(stage);
    for (int journey = 1; journey <= 4; ++journey) {
        for (int level = 1; level <= 40; ++level) Milestones::TrackJourneyLevel(level, journey);
    }

    std::set<std::string> tokens;
    for (const json& event : Reports("attribution", "event"))
        tokens.insert(event["token"].get<std::string>());
    // Twelve stage milestones, one token shared by the stage values, and 24 level milestones out
    // of the 160 calls. The set drops duplicates, so two milestones with the same token would make
    // it smaller than 37.
    EXPECT_THAT(tokens, SizeIs(12 + 1 + 24));
    EXPECT_THAT(EventNames("complete_level_"), AllOf(SizeIs(24), Contains("complete_level_12_2")));
}

TEST_F(ProgressEvents, AJourneyLevelReportsItsTitleAndNumberFromStartToEnd) {
    StartTheSecondJourneyLevel();
    RequestReward();
    CloseAd();
    WinLevel();

    EXPECT_THAT(
        Events("level_start"),
        ElementsAre(json{{"level_mode", "sunny_coast"}, {"level", 2}, {"parameter_internet", "True"}}));
    // Ad revenue gives the journey by its number, 1, where the level events give its title.
    EXPECT_THAT(Reports("event", "ad_revenue_sdk", {{"level_mode", 1}, {"level", 2}}), SizeIs(1));
    EXPECT_THAT(
        Reports("event", "level_end", {{"level_mode", "sunny_coast"}, {"level", 2}, {"success", "true"}}),
        SizeIs(1));
    // The level comes first in the name and the journey second: level 2 of journey 1.
    EXPECT_THAT(EventNames("complete_level"), ElementsAre("complete_level_2_1"));
}

TEST_F(ProgressEvents, AReviveByVideoAndThenALossAreReported) {
    StartTheSecondJourneyLevel();
    LoseGame();
    Click("revive");
    CloseAd();
    AwaitReady();
    EXPECT_EQ(Look().adds, 1);
    LoseGame();
    Click("cancel");
    AwaitDialog("GameOver");
    Click("home");
    AwaitScreen("PortalScreen");

    EXPECT_THAT(Events("revive_result"), ElementsAre(json{{"value", "video"}}, json{{"value", "cancel"}}));
    EXPECT_THAT(Reports("event", "ad_revenue_sdk", {{"param_placement", "revive"}}), SizeIs(1));
    // The game is lost twice but the level ends once: the loss that the video revived does not
    // count as an end.
    EXPECT_THAT(Reports("event", "level_end", {{"level", 2}, {"success", "false"}}), SizeIs(1));
    EXPECT_THAT(Events("journey_fail_back"), SizeIs(1));
}

}  // namespace

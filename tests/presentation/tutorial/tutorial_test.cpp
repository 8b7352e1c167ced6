/*
 * Plays the tutorial through its ways in and out: a first run, a retry, a skip, and a replay from
 * the settings of a game or of the home screen. PlayScript does the walking, asking the live
 * controller for each step's cells, and leaves the completion dialog open for the caller to
 * answer. The last test builds a ZoTutorialController of its own from a small script and steps it
 * without a board, to reach cases that the played script does not have.
 */
#include "engine/draw/graphic.h"
#include "engine/ui/button.h"
#include "presentation/hud/booster_bar.h"
#include "presentation/tutorial/zo_tutorial_controller.h"
#include "presentation/view_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class Tutorial : public ViewTest {
protected:
    // Expects the tutorial to be at its first step or on the way there. Step 5 is passed with Add,
    // the other six by tapping the pair that the controller names. Awaiting the index first keeps
    // a tap from falling into the change between two steps.
    void PlayScript() {
        for (int step = 0; step < 7; ++step) {
            Await("the step",
                  [step] { return GameManager::Ins().TutorialController()->CurrentTutorialIndex() == step; });
            ExpectBoostersOfStep(step);
            if (step == 5) {
                EXPECT_FALSE(Game().BoardLogic.FindHint()) << "Add is taught when it is needed";
                Wait(2);
                Click("add");
                ExpectHintGreyUntilTheNextStep();
            } else {
                const auto cells = GameManager::Ins().TutorialController()->GetPairIndexes().value();
                TapPair(cells[0], cells[1]);
            }
        }
        // The number on screen is not the step index: the seven steps end at 5/5.
        EXPECT_TRUE(HasText("5/5"));
        EXPECT_FALSE(HasButton("skip"));
        AwaitDialog("CompleteTutorial");
        Wait(1);
        // The completion dialog holds the input, so the board behind it must not report itself
        // ready.
        EXPECT_FALSE(Look().ready);
    }

    // All parts of the button have to be grey, inactive ones or not, as a single coloured icon
    // would make it look usable. A button without any Graphic would count as grey too, since
    // all_of holds for an empty range.
    static bool HintLooksGrey() {
        const engine::Node& hint = Hud().Boosters().GetBoosterButton(Booster::Hint).GetNode();
        return std::ranges::all_of(hint.GetAllInChildren<engine::Graphic>(engine::Search::All),
                                   [](const engine::Graphic* part) { return part->IsGrey(); });
    }

    // Hint is in its place but greyed, so that a step may point at it; Add comes when a step teaches it.
    static void ExpectBoostersOfStep(int step) {
        const BoosterBar& boosters = Hud().Boosters();
        const engine::Node& hint = boosters.GetBoosterButton(Booster::Hint).GetNode();
        EXPECT_TRUE(hint.IsActiveInHierarchy()) << step;
        EXPECT_TRUE(HintLooksGrey()) << step;
        // The node is active and yet no button can be pressed: the hint is to be seen, not used.
        EXPECT_FALSE(HasButton("hint")) << step;
        if (step < 5) {
            EXPECT_FALSE(boosters.GetBoosterButton(Booster::Add).GetNode().IsActiveInHierarchy()) << step;
        }
    }

    // The rows that Add brings take a while, and Hint is no more usable meanwhile than before.
    void ExpectHintGreyUntilTheNextStep() {
        const auto* tutorial = GameManager::Ins().TutorialController();
        // Looks at each frame, because a flash of colour between two waits would go unnoticed. 600
        // frames are ten seconds; if the step has not changed by then, the check after the loop
        // fails. The assertion leaves this helper at the first coloured frame, but not the test
        // that called it.
        for (int frame = 0; frame < 600 && tutorial->CurrentTutorialIndex() == 5; ++frame) {
            ASSERT_TRUE(HintLooksGrey()) << "frame " << frame << " after Add";
            Frame();
        }
        EXPECT_EQ(tutorial->CurrentTutorialIndex(), 6);
    }

    void ReplayFromSettings() {
        Click("settings");
        Click("tutorial");
        AwaitScreen("TutorialGameScreen");
    }
};

TEST_F(Tutorial, AFirstRunPlaysItToTheEndAndGoesOnIntoAClassicGame) {
    LaunchToMain();
    EXPECT_FALSE(HasButton("hint")) << "a use before the first step would pass that step";
    AwaitReady();
    // Taps a cell that is not part of the first step; it must stay unselected.
    TapCell(0, 0);
    EXPECT_FALSE(Tile(0, 0).IsSelected()) << "only the step's cells answer";
    PlayScript();
    // Goes straight to the board view, past the input that the dialog holds. Such a late choice
    // must not disturb the way on into the classic game.
    Board().ChooseNumber(*Board().DynamicBoard().Get(0, 0));
    Click("continue");
    AwaitScreen("ClassicGameScreen");
    AwaitReady();
    EXPECT_EQ(Look().hints, 3);
    EXPECT_TRUE(PlayMove());
    EXPECT_THAT(TracedNames("event"),
                IsSupersetOf({"tutorial_begin", "tutorial_complete_step7", "tutorial_complete"}));
    // A finished tutorial is remembered, so the next start leads to the home screen instead.
    Restart();
    AwaitScreen("PortalScreen");
}

TEST_F(Tutorial, CanBePlayedAgainFromItsEndAndThenSkipped) {
    LaunchToMain();
    PlayScript();
    Click("retry");
    Click("skip");
    // Cancelling the question keeps the restarted tutorial at 1/5; only the confirmed skip further
    // down leaves it.
    Click("cancel");
    AwaitNoDialog();
    EXPECT_TRUE(HasText("1/5"));
    Click("skip");
    Click("confirm");
    AwaitScreen("ClassicGameScreen");
    AwaitReady();
    EXPECT_THAT(TracedNames("event"), IsSupersetOf({"tutorial_restart", "tutorial_skip"}));
}

TEST_F(Tutorial, TheFirstOneCannotBeSkippedWhenTheConfigurationSaysSo) {
    // True takes the skip button away, whatever the name suggests. It is set before the launch so
    // that the first tutorial already goes by it.
    SetRemote({{"SkipFirstTutorial", true}});
    LaunchToMain();
    AwaitReady();
    EXPECT_FALSE(HasButton("skip"));
}

TEST_F(Tutorial, AReplayReturnsToTheGameEvenIfFocusIsLostAtItsEnd) {
    ContinueClassic({"5 5 1 2"});
    // The look is taken before the replay, which uses the same game views, so that the player's
    // own game can be compared afterwards.
    const GameLook before = Look();
    ReplayFromSettings();
    PlayScript();
    SetFocus(false);
    SetFocus(true);
    Click("continue");
    AwaitDialog("Setting");
    Click("close");
    AwaitNoDialog();
    AwaitReady();
    // Compares what the view shows with what the board held, since the view has to be built again
    // after the replay. The pair of fives then earns its one point, which shows that the game can
    // be played on.
    EXPECT_EQ(Look().shown, before.board);
    EXPECT_EQ(Look().adds, before.adds);
    TapPair({0, 0}, {1, 0});
    EXPECT_EQ(Look().score, before.score + 1);
}

TEST_F(Tutorial, ASkippedReplayReturnsToTheHomeScreen) {
    LaunchToHome();
    ReplayFromSettings();
    Click("skip");
    Click("confirm");
    AwaitScreen("PortalScreen");
    AwaitDialog("Setting");
    // A skip is traced after a first run, as CanBePlayedAgainFromItsEndAndThenSkipped expects, but
    // not for a replay.
    EXPECT_THAT(TracedNames("event"), Not(Contains("tutorial_skip")));
}

TEST_F(Tutorial, TheControllerWalksThePhasesThatAScriptHas) {
    LaunchToHome();
    // A script that promises a phase and does not contain it is refused on construction.
    EXPECT_THROW(ZoTutorialController(R"({"numberOfPhase": 1})"), std::invalid_argument);

    // With parentheses this makes ten copies of one pair, the cells (0, 0) and (1, 0).
    const nlohmann::json tenPairs(10, {0, 0, 1, 0});
    // Phase 2 is missing and gets passed over, so two phases are announced. Phase 3 has two steps
    // without a pair but one action: the first announces "Add", the second has none and is
    // reported as an error.
    ZoTutorialController controller(nlohmann::json{
        {"numberOfPhase", 3},
        {"hintInterval", 1},
        {"phase1", {{"pairs", tenPairs}}},
        {"phase3", {{"pairs", {{-1, 0, 0, 0}, {-1, 0, 0, 0}}}, {"actions", {"Add"}}}},
    }
                                        .dump());
    std::vector<std::string> heard;
    controller.OnPhaseChanged.Connect(controller,
                                      [&](const TutorialPhase& /*phase*/) { heard.emplace_back("phase"); });
    controller.TutorialAction.Connect(
        controller, [&](const std::string& action, const auto& /*message*/) { heard.push_back(action); });
    controller.OnTutorialComplete.Connect(controller, [&] { heard.emplace_back("complete"); });

    controller.StartTutorial();
    EXPECT_TRUE(controller.IsValidChoose(1, 0));
    // Ten pairs and two actions make 12 steps, so the last two of the 14 calls come after the end
    // and must not complete it again.
    for (int step = 0; step < 11 + 3; ++step) controller.CompleteOne();
    EXPECT_THAT(heard, ElementsAre("phase", "phase", "Add", "complete"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Tutorial action wasn't defined"));
    // Steps are traced counting from 1, and the trace stops after the ninth although twelve are
    // completed.
    EXPECT_EQ(std::ranges::count(TracedNames("event"), "tutorial_complete_step9"), 1);
    EXPECT_THAT(TracedNames("event"), Not(Contains("tutorial_complete_step10")));
    EXPECT_FALSE(controller.IsValidChoose(0, 0));
}

}  // namespace

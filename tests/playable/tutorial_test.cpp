/*
 * Plays both tutorial stages by timed taps, alone in their own scenes and inside the running game.
 * Tests either replace the stage callbacks to record how a stage ends, or leave them in place and
 * follow the real way out through cards and screens. Stage two's five pairs are kept in the
 * fixture, since several tests have to play them through to reach what comes after. The waits are
 * part of the checks, because a pair becomes live, is written out and is cleared over time.
 */
#include "core/input/collider_event_trigger.h"
#include "data/records/user_profile_data.h"
#include "engine/draw/camera.h"
#include "engine/draw/polyline.h"
#include "engine/ui/label.h"
#include "playable/playable_test.h"
#include "playable/tutorial/stage_one/draw_line_component.h"
#include "playable/tutorial/stage_two/effect_score_component.h"
#include "playable/tutorial/stage_two/playable_game_stage_two.h"
#include "playable/tutorial/tessaly_tutorial_service.h"
#include "services/ads/ads_manager.h"

namespace PlayableAds::Tutorial {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

class PlayableTutorialTest : public PlayableTest {
protected:
    /// In place of the closing card.
    void RecordReports() {
        auto& state = TessalyTutorialService::State();
        state.EndStageOneCallback = [this] { reports.emplace_back("end one"); };
        state.EndStageTwoCallback = [this] { reports.emplace_back("end two"); };
        state.SkipStageOneCallback = [this] { reports.emplace_back("skip one"); };
        state.SkipStageTwoCallback = [this] { reports.emplace_back("skip two"); };
    }

    /// The fully grown labels below that node.
    static std::string Written(std::string_view node) {
        std::string text;
        for (const auto* label : engine::Scene::Current().FindNode(node)->GetAllInChildren<engine::Label>()) {
            // Labels that are still growing or have shrunk away are skipped, so an empty result
            // means that nothing is readable, not that no labels exist.
            if (label->GetNode().LocalScale().x > 0.99f) text += label->Text();
        }
        return text;
    }

    static const std::vector<engine::Vec2>& PointsOf(const engine::Node& node) {
        return node.GetInChildren<engine::Polyline>()->Points();
    }
    // A circle counts as drawn once the block's line has points; the line component itself is
    // there before that.
    static Cells CircledCells() {
        return CellsWhere([](const auto& block) { return !PointsOf(block.GetNode()).empty(); });
    }

    void PlayStageTwo() {
        for (const Cells& pair : stageTwoPairs) {
            // The next pair comes alive only some time after the last was cleared, so the check
            // waits for live cells instead of assuming a fixed pause.
            Await(
                "the next pair", [] { return !LiveCells().empty(); }, 0.7);
            EXPECT_THAT(LiveCells(), UnorderedElementsAreArray(pair));
            EXPECT_THAT(FramedCells(), UnorderedElementsAreArray(pair));
            // The sum is put together before the taps, because cleared blocks can no longer be
            // looked up by cell.
            const std::string sum =
                engine::Format("{0}+{1}=10", BlockAt(pair[0])->Number, BlockAt(pair[1])->Number);
            TapBlocks(pair);
            Wait(0.2);
            EXPECT_EQ(Written("sum"), sum);
        }
    }

    // The order matters twice: the pairs come alive in this sequence, and the first cell of a pair
    // is tapped first and gives the left number of the sum.
    const std::vector<Cells> stageTwoPairs{
        {{4, 8}, {3, 8}}, {{4, 7}, {5, 6}}, {{5, 5}, {5, 7}}, {{0, 4}, {0, 5}}, {{1, 4}, {7, 5}}};
    std::vector<std::string> reports;
};

TEST_F(PlayableTutorialTest, StageOneWritesOutAndCrossesOutThreePairsThenEndsOnce) {
    LaunchScene("tutorial1");
    RecordReports();
    Wait(0.3);
    EXPECT_TRUE(HandIsOn({1, 2}));
    // The upper cell of the first pair is circled from the start, which is why the first step
    // below has one tap and the others two.
    EXPECT_EQ(CircledCells(), (Cells{{1, 3}}));

    // The taps are in playing order, while the two corners say where the crossing-out starts and
    // ends. They differ on purpose of checking: the second and third pairs are tapped from the
    // lower right end.
    struct Step {
        Cells taps;
        std::string equation;
        Cell upperLeft, lowerRight;
    };
    const std::vector<Step> steps{{{{1, 2}}, "3+7=10", {1, 3}, {1, 2}},
                                  {{{3, 2}, {2, 2}}, "6+4=10", {2, 2}, {3, 2}},
                                  {{{3, 3}, {3, 4}}, "2=2", {3, 4}, {3, 3}}};
    // The scribbles are fetched once, and the one at an index belongs to the step at that index.
    const auto scribbles = engine::Scene::Current().FindAll<DrawLineComponent>();
    for (size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        SCOPED_TRACE(step.equation);
        EXPECT_THAT(LiveCells(), UnorderedElementsAreArray(step.taps));
        // A cell outside the pair and a doubled tap on the first block must change nothing. The
        // count of circle sounds at the end would show it if they did.
        TapBlocks({{0, 0}, step.taps.front()});
        TapBlocks(step.taps);
        // At 2.25 seconds the equation is complete and both circles stand; 1.25 seconds later
        // everything written for the pair is gone again.
        Wait(2.25);
        EXPECT_FALSE(HandShows());
        EXPECT_EQ(Written("equation"), step.equation);
        EXPECT_THAT(CircledCells(), testing::UnorderedElementsAre(step.upperLeft, step.lowerRight));
        Wait(1.25);
        EXPECT_EQ(Written("equation"), "");
        EXPECT_THAT(CircledCells(), IsEmpty());
        EXPECT_THAT(LiveCells(), IsEmpty());

        const auto& zigzag = PointsOf(scribbles[index]->GetNode());
        // The zigzag overshoots the pair at both ends. For the pair (1, 3) and (1, 2) it starts
        // 0.8 left of and above the upper block's centre and ends 0.8 right of and below the lower
        // one's, give or take a tenth.
        const engine::Vec2 reach(0.8f, -0.8f);
        ASSERT_EQ(zigzag.size(), 10u);
        EXPECT_LT(glm::distance(zigzag.front(), PositionOf(step.upperLeft) - reach), 0.101f);
        EXPECT_LT(glm::distance(zigzag.back(), PositionOf(step.lowerRight) + reach), 0.101f);
        Wait(0.3);
    }
    EXPECT_THAT(reports, IsEmpty());
    Wait(5);
    // The stage has already ended by itself during the wait, so this second call must not add
    // another report.
    TessalyTutorialService::I().EndTutorialStageOne();
    EXPECT_THAT(reports, ElementsAre("end one"));
    // One sound for each of the five taps that count: 1 + 2 + 2. The circle that was there at the
    // start made none.
    EXPECT_THAT(TracedNames("sound"), testing::Contains("DrawCircle").Times(5));
    EXPECT_TRUE(HasText("Find the pair"));
    EXPECT_EQ(Record("UserProfileData"), "");
}

TEST_F(PlayableTutorialTest, StageTwoClearsFivePairsThenEndsOnce) {
    LaunchScene("tutorial2");
    RecordReports();
    // Neither cell belongs to the first pair, so these taps must leave the stage as it is. They
    // would also spoil the count of ten sounds below.
    TapBlocks({{0, 0}, {7, 11}});
    PlayStageTwo();
    // With the last pair cleared but the end not yet reported, the skip button no longer opens its
    // dialog.
    Tap("skip");
    EXPECT_THAT(Dialogs(), IsEmpty());
    EXPECT_THAT(reports, IsEmpty());
    Wait(5);
    EXPECT_THAT(reports, ElementsAre("end two"));
    // The five pairs took ten blocks away, and 86 + 10 = 96 fills a board of 8 by 12.
    EXPECT_EQ(CellsWhere([](const auto&) { return true; }).size(), 86u);
    EXPECT_THAT(TracedNames("sound"), testing::Contains("ChooseNumber").Times(10));
    // The first pair was cleared before the hand was due.
    EXPECT_FALSE(HandShows());
}

TEST_F(PlayableTutorialTest, StageTwosHandShowsBothCellsThenTheOneThatIsLeft) {
    LaunchScene("tutorial2");
    EXPECT_FALSE(HandShows());
    // The hand changes cells about once a second, so one look after each 1.1 seconds finds it on
    // the other block.
    for (const Cell& cell : Cells{{3, 8}, {4, 8}, {3, 8}, {4, 8}}) {
        Wait(1.1);
        EXPECT_TRUE(HandIsOn(cell));
    }
    TapBlocks({{4, 8}});
    // Shown again, it goes on where it was.
    TessalyTutorialService::I().ShowTutorialStageTwo();
    Wait(1.5);
    EXPECT_TRUE(HandIsOn({3, 8}));
    // Had the stage begun again, both cells of the pair would be live.
    EXPECT_EQ(LiveCells(), (Cells{{3, 8}}));
}

TEST_F(PlayableTutorialTest, SkipAsksFirstAndHoldsTheBoardMeanwhile) {
    for (const auto& [scene, report] : {std::pair{"tutorial1", "skip one"}, {"tutorial2", "skip two"}}) {
        reports.clear();
        LaunchScene(scene);
        RecordReports();
        Wait(0.3);
        const Cells live = LiveCells();
        for (const char* refusal : {"cancel", "close"}) {
            Click("skip");
            // The press goes straight to the block's trigger, past the open dialog. This shows
            // that the board itself holds still and is not just covered.
            BlockAt(live[0])->GetNode().Get<ColliderEventTrigger>()->InvokeOnPress();
            Click(refusal);
            AwaitNoDialog();
        }
        EXPECT_EQ(LiveCells(), live);
        EXPECT_THAT(reports, IsEmpty());
        Click("skip");
        Click("confirm");
        // One report, although skip was clicked three times: the two refusals left none.
        EXPECT_THAT(reports, ElementsAre(report));
    }
}

TEST_F(PlayableTutorialTest, SwitchingToStageTwoInPlaceSilencesStageOne) {
    LaunchScene("tutorial1");
    RecordReports();
    Wait(0.3);
    TapBlocks({{1, 2}});
    // By now the pair is complete but its equation is still being written, so stage one has steps
    // outstanding when it is replaced.
    Wait(1.5);
    ClearTrace();
    TessalyTutorialService::I().ShowTutorialStageTwo();
    Wait(5);
    // The trace was cleared just before the switch, so a leftover circle or scribble of stage one
    // would show up here as an extra sound.
    EXPECT_THAT(TracedNames("sound"), ElementsAre("HintNumber"));
    // Showing stage two in place does not move CurrentStage, and the pairs still play through.
    EXPECT_EQ(TessalyTutorialService::State().CurrentStage, StageGame::One);
    PlayStageTwo();
}

// The callbacks are left alone here, so the real card appears: once after a skip, where "retry"
// starts the stage over, and once after a full play, where "play" goes on into the game.
TEST_F(PlayableTutorialTest, OnItsOwnAStageClosesWithACardThatLeadsRoundAgainOrIntoTheGame) {
    options.locale = "de_DE";
    LaunchScene("tutorial2");
    EXPECT_TRUE(HasText("umrahmten"));
    Click("skip");
    Click("confirm");
    Click("retry");
    Frame();
    PlayStageTwo();
    Click("play");
    AwaitScreen("TutorialGameScreen");
}

TEST_F(PlayableTutorialTest, AfterTheSplashASkipLeadsHomeAndEndsTheGamesTutorialToo) {
    LaunchToMain();
    TessalyTutorialService::I().ShowTutorialStageOne();
    Await("stage one", [] { return HasText("Find the pair"); });
    Click("skip");
    Click("confirm");
    AwaitScreen("PortalScreen");
    // Skipping the playable tutorial also clears the profile's tutorial flag, so the player
    // arrives at the portal with both behind them.
    EXPECT_FALSE(Kavrin::UserProfileData::Ins().IsTutorial);
}

TEST_F(PlayableTutorialTest, TheRemoteConfigurationHidesSkipAndAnEndLeadsToTheMainScene) {
    SetRemote({{"SkipFirstTutorial", true}});
    LaunchToHome();
    TessalyTutorialService::I().ShowTutorialStageTwo();
    Wait(0.1);
    // No button answers while the stage runs, so the remote value has taken skip away and playing
    // the pairs is the way out.
    EXPECT_THAT(AnsweringButtons(), IsEmpty());
    PlayStageTwo();
    Click("new_game");
    AwaitScreen("ClassicGameScreen");
}

TEST_F(PlayableTutorialTest, AStageOnItsOwnReadsTheRemoteValuesAndSoDoesTheGameAfterIt) {
    SetRemote({{"SkipFirstTutorial", true}, {"TimeWaitToShowInterstitial", 77}});
    LaunchScene("tutorial2");
    EXPECT_THAT(AnsweringButtons(), IsEmpty());
    PlayStageTwo();
    Click("play");
    AwaitScreen("TutorialGameScreen");
    // Going on into the game must not log the end of the stage a second time.
    EXPECT_THAT(TracedNames("log"), testing::Contains("EndStageTwo").Times(1));
    EXPECT_EQ(Sorbel::AdsManager::Ins().InterstitialShowingDelay, 77);
}

TEST_F(PlayableTutorialTest, OnlyANarrowScreenWidensTheView) {
    // The first screen is 0.45 times as wide as it is high, the second 0.5625. The narrower one
    // gets the larger view.
    for (const auto& [screen, size] : {std::pair{Cell(1080, 2400), 15.52f}, {Cell(1080, 1920), 15.11f}}) {
        options.screen = screen;
        LaunchScene("tutorial1");
        EXPECT_NEAR(engine::Camera::Main()->OrthographicSize(), size, 0.01f);
    }
}

TEST_F(PlayableTutorialTest, AScorePopsBetweenTheBlocksAndIsGoneAfterASecond) {
    LaunchScene("tutorial2");
    PlayableGameStageTwo::Ins()->PlayAnimScore(*BlockAt<PlayableBlockStageTwo>({2, 8}),
                                               *BlockAt<PlayableBlockStageTwo>({4, 8}));
    Wait(0.3);
    EXPECT_TRUE(HasText("+10"));
    const engine::Node& pop = engine::Scene::Current().Find<EffectScoreComponent>()->GetNode();
    // The blocks are two columns apart, so the midpoint between them falls exactly on cell (3, 8).
    EXPECT_LT(glm::distance(pop.Position(), PositionOf({3, 8})), 0.01f);
    Wait(0.8);
    // The pop-up's node outlives its label, so the reference can still be used to see that the
    // label is gone.
    EXPECT_EQ(pop.GetInChildren<engine::Label>(), nullptr);
}

TEST_F(PlayableTutorialTest, TheSceneHoldsTheBlocksAsGenerateBorderLaysThem) {
    LaunchScene("tutorial2");
    const auto places = [] {
        std::vector<engine::IntVec2> hundredths;
        for (const auto* block : engine::Scene::Current().FindAll<NumberBlock>()) {
            // Positions are compared as whole hundredths, so tiny float differences between the
            // stored and the generated layout do not count. The order of the blocks does.
            hundredths.emplace_back(glm::round(block->GetNode().LocalPosition() * 100.f));
        }
        return hundredths;
    };
    const auto authored = places();
    PlayableGameStageTwo::Ins()->Clear();
    PlayableGameStageTwo::Ins()->GenerateBorder();
    // The frame lets the cleared blocks go before the new ones are read.
    Frame();
    EXPECT_EQ(places(), authored);
}

TEST(ConnectorShapeTest, FollowsHowTheCellsLie) {
    const auto shape = [](engine::IntVec2 from, engine::IntVec2 to) {
        std::string text;
        // Writing out each piece makes the number of pieces part of the comparison.
        for (const auto& [length, angle, at] : ConnectorShape(from, to)) {
            text += engine::Format("[{0:F1} turned {1:F0} at {2:F1} {3:F1}]", length, angle, at.x, at.y);
        }
        return text;
    };
    EXPECT_EQ(shape({3, 8}, {4, 8}), "[1.0 turned 0 at 0.0 0.0]");
    // Rows count from the bottom, so going from row 7 to row 5 points down, which is -90 degrees.
    EXPECT_EQ(shape({5, 7}, {5, 5}), "[2.1 turned -90 at 0.0 0.0]");
    EXPECT_EQ(shape({4, 7}, {5, 6}), "[1.5 turned -45 at 0.0 0.0]");
    EXPECT_EQ(shape({4, 7}, {2, 5}), "[3.0 turned -135 at 0.0 0.0]");
    // The pair runs off the end of row 5 and on at the start of row 4, so it takes two level
    // pieces, the second set off to the left and down.
    EXPECT_EQ(shape({7, 5}, {1, 4}), "[4.0 turned 0 at 0.0 0.0][4.2 turned 0 at -13.1 -1.3]");
}

}  // namespace
}  // namespace PlayableAds::Tutorial

/*
 * The fixture advances tweens by hand in steps of a sixtieth of a second, and the tests compare
 * the node's position and the words noted by callbacks with what the timeline predicts. Creating a
 * tween schedules it and Run then moves it on, so a test reads as a script of elapsed time. Words
 * are appended as callbacks run, which lets one string show both which of them ran and in what
 * order.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_scheduler.h"
#include "engine/tween/tween_state.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TweenTest : public testing::Test {
protected:
    // Rounds to whole frames, so Run(2.25f) makes 135 steps and Run(0) makes none.
    static void Run(float seconds) {
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) tween::Step(1.f / 60, 1.f / 60);
    }
    Action Note(const std::string& word) {
        return [this, word] { notes += word + " "; };
    }
    Tween MoveTo(float x, float seconds) { return tween::LocalMoveX(node, x, seconds).SetEase(Ease::Linear); }
    float X() const { return node.LocalPosition().x; }

    Runtime runtime;
    Node& node = Node::Create();
    std::string notes;
};

TEST(EaseTest, EveryEaseGoesFromZeroToOneThroughItsKnownValues) {
    for (int index = 0; index <= static_cast<int>(Ease::InOutFlash); ++index) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(index), 0.0001f), 0, 0.02) << index;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(index), 0.9999f), 1, 0.02) << index;
    }
    const std::pair<Ease, float> atAQuarter[] = {{Ease::OutQuad, 0.4375f},   {Ease::InOutCubic, 0.0625f},
                                                 {Ease::OutBack, 0.8174f},   {Ease::InOutBack, -0.0997f},
                                                 {Ease::OutBounce, 0.4727f}, {Ease::OutElastic, 0.9116f}};
    for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Evaluate(ease, 0.25f), value, 0.001);
    // A quarter of the way along, this curve follows 3t² - 2t³: 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {1, 1}}}).Evaluate(0.25f), 0.15625f);
}

TEST_F(TweenTest, StepsOfASequenceReadTheirStartValueWhenTheyStart) {
    Sequence(node)
        .Append(MoveTo(10, 1))
        .Join(tween::Delay(node, 0.5f, Note("joined")))
        .AppendInterval(1)
        .AppendCallback(Note("rested"))
        .Append(Sequence(node).Append(MoveTo(20, 1).OnComplete(Note("inner"))))
        .OnComplete(Note("done"));
    Run(0.5f);
    EXPECT_NEAR(X(), 5, 0.01);
    EXPECT_EQ(notes, "joined ");
    // At 2.5 s the inner move is halfway. It reads 15 because it started from 10; a start value of
    // 0, read when it was made, would give 10.
    Run(2);
    EXPECT_NEAR(X(), 15, 0.01);
    Run(0.5f);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(notes, "joined rested inner done ");
}

// What a look ahead shows is what the next step will show, before it begins, while it runs and within a
// sequence, and no callback runs for it.
TEST_F(TweenTest, ALookAheadShowsTheNextStepWithoutItsCallbacks) {
    const auto ahead = [this] {
        // ShowAhead moves the node itself, so its placement is saved here and put back after the
        // reading.
        const Placement before = node.GetPlacement();
        std::vector<TweenState*> shown;
        Global<TweenScheduler>().ForEachScheduled([&](TweenState& tween) {
            if (tween.ShowAhead(1.0 / 60)) shown.push_back(&tween);
        });
        const float x = X();
        for (TweenState* tween : shown) tween->EndShowAhead();
        node.SetPlacement(before);
        return x;
    };
    MoveTo(10, 1).OnUpdate(Note("update")).OnStart(Note("start"));
    for (const float seconds : {0.f, 0.5f}) {
        Run(seconds);
        const float next = ahead();
        EXPECT_EQ(notes.empty(), seconds == 0);
        notes.clear();
        Run(1.f / 60);
        EXPECT_FLOAT_EQ(X(), next) << seconds;
        EXPECT_NE(notes, "");
        notes.clear();
    }
    Run(1);
    Sequence(node).AppendInterval(0.25f).Append(MoveTo(20, 1)).AppendCallback(Note("called"));
    // The interval takes 0.25 s, so the move is now a quarter of the way from 10 to 20.
    Run(0.5f);
    notes.clear();
    const float next = ahead();
    EXPECT_EQ(notes, "");
    Run(1.f / 60);
    EXPECT_FLOAT_EQ(X(), next);
    EXPECT_GT(X(), 10);
}

TEST_F(TweenTest, AnEmptySequenceEndsInTheNextStepWithUpdateCompleteKill) {
    const Tween empty =
        Sequence(node).OnKill(Note("kill")).OnComplete(Note("complete")).OnUpdate(Note("update"));
    // The outer delay ends in the step below and makes the inner one during it. A missing "later"
    // shows that the new tween waits for a following step.
    tween::Delay(node, 0, [this] { tween::Delay(node, 0, Note("later")); });
    EXPECT_EQ(notes, "");
    Run(1.f / 60);
    EXPECT_EQ(notes, "update complete kill ");
    EXPECT_FALSE(empty.IsActive());
}

using TweenInFrames = EngineTest;

TEST_F(TweenInFrames, WhatTakesNoTimeEndsInTheFrameAfterTheOneThatMadeIt) {
    int completed = 0;
    runtime.OnFrame.Connect(runtime, [&] { Sequence(runtime).OnComplete([&] { ++completed; }); });
    Frames();
    EXPECT_EQ(completed, 0);
    // The handler makes another sequence here as well, and that one has yet to complete.
    Frames();
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, AnInsertedStepStartsAtItsTimeAndIsKilledOnlyOnce) {
    const Tween jump = tween::Jump(node, {8, 0}, 3, 1, 1).OnKill(Note("kill"));
    jump.OnComplete([jump] { jump.Kill(); });
    Sequence(node).AppendInterval(3).Insert(1, jump).OnComplete(Note("done"));
    // Halfway through a jump that runs from 1 s to 2 s, the node is at x = 4 and at the full
    // height of 3.
    Run(1.5f);
    EXPECT_NEAR(glm::distance(node.Position(), Vec2(4, 3)), 0, 0.01);
    Run(1.5f);
    EXPECT_EQ(notes, "kill done ");
}

TEST_F(TweenTest, LoopsRestartFromTheFirstValuesOrTurnRound) {
    const Tween loop =
        Sequence(node).AppendCallback(Note("go")).Append(MoveTo(10, 1)).Append(MoveTo(4, 1)).SetLoops(-1);
    // The second loop is half a second into its move from 0 to 10. Starting from the 4 where the
    // first loop ended would give 7.
    Run(2.5f);
    EXPECT_NEAR(X(), 5, 0.01);
    EXPECT_EQ(notes, "go go ");
    loop.OnStepComplete([loop] { loop.Kill(); });
    Run(5);
    EXPECT_EQ(X(), 4) << "killed at the end of its loop";

    MoveTo(8, 1).SetLoops(2, LoopType::Yoyo).SetDelay(1);
    // After the delay of 1 s and the way out to 8, a quarter of the way back to 4 is done: 8 - 1 =
    // 7.
    Run(2.25f);
    EXPECT_NEAR(X(), 7, 0.01);
    Run(1);
    EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, KillingSkipsCompletionUnlessAskedForIt) {
    MoveTo(10, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    tween::Delay(runtime, 1, Note("cancelled")).SetId("id");
    tween::Delay(runtime, 1, Note("spared"));
    Run(0.5f);
    tween::Kill(node);
    tween::KillById("id");
    Run(1);
    EXPECT_NEAR(X(), 5, 0.01);
    EXPECT_EQ(notes, "kill spared ");

    MoveTo(30, 1).OnComplete(Note("complete"));
    tween::KillAll(true);
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(notes, "kill spared complete ");
}

TEST_F(TweenTest, NothingRunsForADestroyedOwnerAndItsSequenceGoesOn) {
    Node& doomed = Node::Create();
    tween::Scale(doomed, 2, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    tween::Delay(node, 1, Note("linked")).Link(doomed);
    Sequence(node).Append(tween::Rotate(doomed, 90, 1).OnComplete(Note("step"))).AppendCallback(Note("on"));
    Run(0.5f);
    doomed.Destroy();
    Scene::Current().FlushDestroyed();
    Run(1);
    EXPECT_EQ(notes, "on ");
}

TEST_F(TweenTest, SwingsComeBackAndPathsKeepAnEvenSpeed) {
    node.SetLocalPosition({1, 0});
    tween::PunchPosition(node, {2, 0}, 1, 4);
    // Offsets count from x = 1: the first swing reaches the full 2, the next one -1.5 on the other
    // side.
    Run(0.1f);
    EXPECT_NEAR(X(), 3, 0.01);
    Run(0.2f);
    EXPECT_NEAR(X(), -0.5, 0.01);
    Run(1);
    tween::ShakePosition(node, {2, 2}, 1);
    Run(1);
    EXPECT_EQ(node.LocalPosition(), Vec2(1, 0));

    tween::Path(node, {{2, 0}, {2, 3}}, 1).SetEase(Ease::Linear);
    // The path from (1, 0) has legs of 1 and 3. Half of its length of 4 ends 1 up the second leg,
    // while half of its points would give (2, 0).
    Run(0.5f);
    EXPECT_NEAR(glm::distance(node.Position(), Vec2(2, 1)), 0, 0.01);
}

}  // namespace
}  // namespace engine

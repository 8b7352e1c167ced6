/*
 * Exercises easing curves, delayed calls and property animations by advancing time and comparing
 * the state reached with values worked out by hand. Most tests share one node that owns the tweens
 * and a string to which callbacks add a letter, so order and omissions show in one comparison.
 * Time moves through Wait and Frames, so a result is ready only after the right one has been
 * called.
 */
#include "core/tween/tween.h"

#include "core/tween/tween_materials.h"
#include "core/tween/tween_motions.h"
#include "engine/base/log.h"
#include "engine/draw/image.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

using namespace Sorbel;
using namespace Sorbel::TweenExtensions;
using testing::ElementsAre;
using testing::HasSubstr;

class FrameworkTweenTest : public EngineTest {
protected:
    // The action refers to the fixture's string and not to a copy, so letters from different
    // callbacks end up in one sequence.
    engine::Action Note(char letter) {
        return [this, letter] { ran += letter; };
    }

    Node& node = Node::Create();
    std::string ran;
};

TEST(FrameworkEase, FollowsItsOwnCurves) {
    using enum Ease::Type;
    // Points away from the ends tell the curves apart. CubicOut at 0.5 is 1 - 0.5^3 = 0.875, and
    // BackIn at 0.5 is 0.5^3 - 0.5 * sin(90 degrees) = -0.375. The cast value 31 gets its input
    // back unchanged.
    const std::tuple<Ease::Type, float, float> points[] = {
        {QuadOutIn, 0.75f, 0.875f},      {CubicOut, 0.5f, 0.875f},
        {QuartInOut, 0.25f, 0.03125f},   {QuintIn, 0.5f, 0.03125f},
        {SineInOut, 0.25f, 0.146447f},   {CircOut, 0.5f, 0.866025f},
        {ExpoInOut, 0.75f, 0.984375f},   {ElasticOut, 0.2f, 1.146946f},
        {ElastinInOut, 0.6f, 1.073473f}, {BackIn, 0.5f, -0.375f},
        {BackInOut, 0.75f, 1.1875f},     {BounceOut, 0.5f, 0.71875f},
        {BounceInOut, 0.25f, 0.140625f}, {static_cast<Ease::Type>(31), 0.3f, 0.3f},
    };
    for (const auto& [type, p, expected] : points) {
        EXPECT_NEAR(Ease::GetFunction(type)(p), expected, 1e-4) << static_cast<int>(type);
    }
    // Walks the enumeration by number, which needs its values to run without gaps from 0 to
    // BounceInOut. A small tolerance is left because some formulas only come close to 0 and 1 at
    // the ends.
    for (int type = 0; type <= static_cast<int>(BounceInOut); ++type) {
        EXPECT_NEAR(Ease::Interpolate(0, static_cast<Ease::Type>(type)), 0, 1e-4) << type;
        EXPECT_NEAR(Ease::Interpolate(1, static_cast<Ease::Type>(type)), 1, 1e-4) << type;
    }
}

TEST_F(FrameworkTweenTest, ADelayOfZeroRunsInlineAndOthersOnTheirOwnTime) {
    // With no delay the action runs inside the call, so there is no tween to hand back.
    EXPECT_EQ(Tween::DelayedCall(node, 0, Note('0')), nullptr);
    Tween::DelayedCall(node, 0.5f, Note('s'));
    Tween::DelayedCall(node, 0.5f, Note('u'), true, TweenType::LateUpdate);
    Tween::NextFrame(node, Note('n'));
    EXPECT_EQ(ran, "0");
    engine::Time().scale = 0;
    Wait(1);
    // At time scale 0 only the unscaled call advances. The next-frame call is held back as well,
    // and the scaled 0.5 s starts counting once the scale is 1 again.
    EXPECT_EQ(ran, "0u");
    engine::Time().scale = 1;
    Wait(0.45);
    EXPECT_EQ(ran, "0un");
    Wait(0.1);
    EXPECT_EQ(ran, "0uns");
}

TEST_F(FrameworkTweenTest, NextFrameAskedDuringAPassWaitsForTheNextEvenWithTwoHosts) {
    Node::Create().Add<Tween>();
    Node::Create().Add<Tween>();
    // The inner request is made while tweens are being updated. With several hosts updating in the
    // same frame, another one could still pick it up in that frame, so the first Frames must leave
    // the string empty.
    Tween::NextFrame(node, [this] { Tween::NextFrame(node, Note('n')); });
    Frames();
    EXPECT_EQ(ran, "");
    Frames();
    EXPECT_EQ(ran, "n");
}

TEST_F(FrameworkTweenTest, KilledOrphanedAndFailingCasesLeaveTheOthersInOrder) {
    Node& doomed = Node::Create();
    const auto killed = Tween::DelayedCall(node, 0.1f, Note('k'));
    Tween::DelayedCall(node, 0.1f, Note('a'));
    Tween::DelayedCall(doomed, 0.1f, Note('d'));
    Tween::DelayedCall(node, 0.1f, [] { throw std::runtime_error("once"); });
    // Paused before its time is up, this case outlives its neighbours: waiting a second does not
    // run it, but Complete and one more frame do.
    const auto paused = Tween::DelayedCall(node, 0.1f, Note('p'))->Pause();
    Tween::DelayedCall(node, 0.1f, Note('b'));
    killed->Kill();
    doomed.Destroy();
    Wait(1);
    EXPECT_EQ(ran, "ab");
    // The exception is caught and reported once, and b, which was added later, still runs.
    EXPECT_THAT(TakeErrors(), ElementsAre("once"));
    EXPECT_EQ(killed->activeId, -1);
    // The paused case was the fifth one added. Index 0 shows that the survivors close ranks once
    // the others are gone, while a killed case gets -1.
    EXPECT_EQ(paused->activeId, 0);
    paused->Complete();
    Frames();
    EXPECT_EQ(ran, "abp");
}

TEST_F(FrameworkTweenTest, AFullLoopGrowsWithOneWarningAndACollectionWaitsForAll) {
    std::vector<std::string> warnings;
    engine::Global<engine::Log>().OnLine.Connect(
        node, [&](auto, const std::string& line) { warnings.push_back(line); });
    // Room for 50 update tweens is less than the 61 started below, so the list has to grow once,
    // to 100.
    node.Add<Tween>().Init(50, 0, 0, false);
    const auto collection = Tween::BeginTweenCaseCollection();
    for (int count = 1; count <= 60; ++count) Tween::DelayedCall(node, 0.01f * static_cast<float>(count), {});
    Tween::EndTweenCaseCollection();
    // Started after the collection was closed, so its 9 s do not hold up the collection, whose
    // longest member takes 0.6 s.
    Tween::DelayedCall(node, 9, {});
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("(update) was adjusted. Current size - 100.")));

    collection->OnComplete(Note('c'));
    Wait(0.55);
    EXPECT_FALSE(collection->IsComplete());
    Wait(0.1);
    EXPECT_EQ(ran, "c");
}

TEST_F(FrameworkTweenTest, AShortcutStartsFromTheValueAtItsCallAndLeavesTheOtherAxis) {
    DOLocalMoveX(node, 8, 0);
    // Even a duration of 0 waits for the next update before it touches the node.
    EXPECT_EQ(node.LocalPosition().x, 0);
    node.SetLocalPosition({1, 5});
    Frames();
    EXPECT_EQ(node.LocalPosition(), Vec2(8, 5));

    auto& label = node.Add<engine::Label>();
    label.SetFontSize(10);
    DOFontSize(label, 13, 1);
    DOFade(label, 0, 1);
    label.SetAlpha(0.1f);
    Wait(0.5);
    // Halfway from 10 to 13 is 11.5, which the whole-numbered font size shows as 11.
    EXPECT_EQ(label.Style().size, 11);
    // The fade took its starting alpha of 1 when it was called, so half the time gives 0.5.
    // Starting from the 0.1 set afterwards would give 0.05.
    EXPECT_NEAR(label.Alpha(), 0.5f, 0.01f);
}

TEST_F(FrameworkTweenTest, PingPongComesDownFromTheTopWithoutAJump) {
    DOPingPongScale(node, 1, 2, 1, Ease::Type::Linear, Ease::Type::QuadIn);
    // The waits add up to 0.5, 1.1, 1.5 and 2.1 s. On the way down QuadIn gives 2 - 0.1^2 = 1.99
    // and then 2 - 0.5^2 = 1.75; at 2.1 s the next rise has reached 1.1.
    for (const auto& [seconds, scale] : {std::pair{0.5, 1.5}, {0.6, 1.99}, {0.4, 1.75}, {0.6, 1.1}}) {
        Wait(seconds);
        EXPECT_NEAR(node.LocalScale().x, scale, 0.01);
    }
}

TEST_F(FrameworkTweenTest, MotionsPassThroughTheirPoints) {
    Node& bulging = Node::Create();
    // The legs are 3, 0 and 1 long, 4 in total. Half the time covers 2 units and so gives x = 2,
    // and the repeated point costs no time.
    DoPath(node, {{3, 0}, {3, 0}, {3, 1}}, 1);
    // Up to 3 in 0.25 s and back to 1 in 1 s: at 0.5 s a quarter of the way back is done, 3 - 2 *
    // 0.25 = 2.5.
    DOPushScale(node, 3, 1, 0.25f, 1.f);
    DOBezierMove(bulging, {4, 0}, 4, 0, 1);
    Wait(0.5);
    EXPECT_NEAR(node.Position().x, 2, 0.01);
    EXPECT_NEAR(node.LocalScale().x, 2.5, 0.01);
    // A cubic curve with both inner points raised by 4 passes its middle at 0.75 * 4 = 3.
    EXPECT_NEAR(glm::distance(bulging.Position(), Vec2(2, 3)), 0, 0.01);
    Wait(1);
    EXPECT_EQ(node.Position(), Vec2(3, 1));

    DOLookAt2D(node, {0, 1}, LookAtType::Up, 0);
    DOShake(node, 5, 0.2f);
    Wait(0.3);
    // From (3, 1) the target lies straight to the left. Turning the up axis there takes a quarter
    // turn anticlockwise.
    EXPECT_NEAR(node.Rotation(), 90, 0.01);
    EXPECT_EQ(node.Position(), Vec2(3, 1));
}

TEST_F(FrameworkTweenTest, AChaseEndsOnItsTargetOrWithIt) {
    Node& target = Node::Create();
    target.SetPosition({10, 0});
    DoFollow(node, target, 10, 2)->OnComplete(Note('f'));
    Wait(0.85);
    EXPECT_EQ(node.Position(), target.Position());
    // The target is gone before this chase can arrive, so its completion callback is dropped and x
    // is missing below.
    DOBezierFollow(node, target, 1, 1, 1)->OnComplete(Note('x'));
    target.Destroy();
    Wait(2);
    EXPECT_EQ(ran, "f");
}

TEST_F(FrameworkTweenTest, ShadingPropertiesMoveSideBySide) {
    auto& image = node.Add<engine::Image>();
    const auto block = std::make_shared<MaterialPropertyBlock>();
    DoFloat(image, FloatProperty::BurnAmount, 1, 1);
    DOColor(image, ColorProperty::BurnColor, {0, 0, 1}, 0);
    DOPropertyBlockFloat(image, FloatProperty::ShineWidth, block, 0.4f, 1);
    DOPropertyBlockColor(image, ColorProperty::Tint, block, {1, 0, 0}, 1);
    Wait(0.5);
    EXPECT_NEAR(image.GetEffects().burnAmount, 0.5f, 0.01f);
    EXPECT_NEAR(image.GetEffects().shineWidth, 0.2f, 0.01f);
    EXPECT_EQ(image.GetEffects().burnColor.b, 1);
    EXPECT_NEAR(image.GetColor().g, 0.5f, 0.01f);
    // The block holds the same effects as the image, including the burn values that were moved
    // without it, so writing the block back does not undo the other tweens.
    EXPECT_EQ(block->effects, image.GetEffects());
}

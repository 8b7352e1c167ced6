/*
 * Puts one widget at a time on a canvas, presses it or lets time pass, and reads what it shows or
 * raises. Place builds the widget from JSON fields and centres it, so a press at the middle of the
 * screen lands on it. Several tests probe the same widget at a few moments, and those waits add
 * up, since a wait starts where the last one ended.
 */
#include "core/events/event_dispatch.h"
#include "core/widgets/bezier_waypoint_controller.h"
#include "core/widgets/floating_message.h"
#include "core/widgets/multi_image_title.h"
#include "core/widgets/particle_controller.h"
#include "core/widgets/push_button.h"
#include "core/widgets/ribbon_animation.h"
#include "engine/base/screen.h"
#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

using engine::Node;
using engine::Vec2;

class CoreWidgetsTest : public EngineTest {
protected:
    // In the middle of the screen.
    Node& Place(const std::string& fields) {
        return Build(R"({"Canvas": {}, "children": [{"size": 200, )" + fields + "}]}").Child(0);
    }

    Vec2 middle = engine::Screen().Size() / 2.f;
};

TEST_F(CoreWidgetsTest, APushButtonRepeatsUntilReleased) {
    auto& button = *Place(R"("PushButton": {})").Get<PushButton>();
    std::string raised;
    button.OnPush.Connect(button, [&] { raised += 'P'; });
    button.OnPushAndHold.Connect(button, [&] { raised += 'h'; });
    // 0.35 s is long enough for three repeats and 0.05 s for none, so the second press adds just
    // its P. The second of waiting after the release would expose a repeat that goes on.
    for (const double held : {0.35, 0.05}) {
        Press(middle);
        Wait(held);
        Release();
        Wait(1);
    }
    EXPECT_EQ(raised, "PhhhP");
}

TEST_F(CoreWidgetsTest, ButtonsShrinkWhilePressedIfTheyAreInteractable) {
    const std::pair<const char*, float> buttons[] = {
        {R"("MoveWithButton": {})", 0.9f},
        {R"("MoveWithButton": {"interactable": false})", 1},
        {R"("Button": {}, "TweenButtonUI": {})", 0.8f},
    };
    for (const auto& [components, pressedScale] : buttons) {
        // Earlier buttons stay on the canvas at the same spot, so the press has to reach the
        // newest one.
        const Node& node = Place(components);
        Press(middle);
        Wait(0.3);
        EXPECT_FLOAT_EQ(node.LocalScale().x, pressedScale) << components;
        Release();
        Wait(0.3);
        EXPECT_FLOAT_EQ(node.LocalScale().x, 1) << components;
    }
}

TEST_F(CoreWidgetsTest, ATitleFadesFromTheCallWhereverItsSequenceIsPut) {
    Node& node = Place(R"("Box": {}, "MultiImageTitle": {"loseTitle": ["."]})");
    auto& title = *node.Get<MultiImageTitle>();
    title.SetupTitle();
    // The outer sequence is still in its 0.6 s interval when the alpha is read at 0.35 s. Full
    // alpha by then means the fade runs from the ShowTitle call and does not wait for its place in
    // the sequence.
    engine::Sequence(node).AppendInterval(0.6f).Append(title.ShowTitle());
    Wait(0.35);
    EXPECT_EQ(node.Get<engine::Graphic>()->Alpha(), 1);
}

TEST_F(CoreWidgetsTest, ARibbonFallsBackToWhereItWasLaidOut) {
    Node& node = Place(R"("RibbonAnimation": {"ribbonHighScoreItems": ["a", "b", "c"]},
                          "children": [{"name": "a", "at": [0, 30]}, {"name": "b"}, {"name": "c"}])");
    // Setup comes before the fall, while the items are still where the layout put them; a has to
    // land on its y of 30 again.
    node.Get<RibbonAnimation>()->Setup();
    EXPECT_FLOAT_EQ(node.Get<RibbonAnimation>()->FallDown().Duration(), 1.4f);
    Wait(1.5);
    EXPECT_EQ(node.Find("a")->AnchoredPosition().y, 30);
    EXPECT_EQ(node.Find("c")->LocalScale().y, 1);
}

TEST_F(CoreWidgetsTest, AParticleControllerRecoloursOnlyTheEffectsActiveWhenItWasCreated) {
    Node& node = Place(R"("Particles": {}, "ParticleController": {},
                          "children": [{"name": "on", "Particles": {}}, {"name": "off", "active": false, "Particles": {}}])");
    // Switched on after the controller was created but before the colour is set, which is too
    // late: the controller keeps the effects it found active at first, its own node's included.
    node.Find("off")->SetActive(true);
    node.Get<ParticleController>()->SetColor(engine::Color::Black());
    EXPECT_EQ(node.Get<engine::Particles>()->GetColor(), engine::Color::Black());
    EXPECT_EQ(node.Find("on")->Get<engine::Particles>()->GetColor(), engine::Color::Black());
    EXPECT_NE(node.Find("off")->Get<engine::Particles>()->GetColor(), engine::Color::Black());
}

TEST_F(CoreWidgetsTest, TheShineSweepsRestsAndSweepsAgain) {
    const auto& image = *Place(R"("Image": {}, "ShiningItem": {"shiningTime": 0.5})").Get<engine::Image>();
    // Read at 0.25, 1.25, 2.25 and 2.75 s. The first sweep lasts 0.5 s, then comes a rest, and a
    // new sweep has begun by the last reading.
    for (const auto& [seconds, shining] : {std::pair{0.25, true}, {1.0, false}, {1.0, false}, {0.5, true}}) {
        Wait(seconds);
        EXPECT_EQ(image.GetEffects().IsShining(), shining);
    }
}

TEST_F(CoreWidgetsTest, ABadgeFliesOnceItHasGrownAndReportsOnce) {
    Node& badge = Place(R"("children": [
        {"name": "badge", "BezierWaypointController": {"waypointGameOjects": ["a", "b"], "_speed": 900}},
        {"name": "a", "at": [300.3, 400]}, {"name": "b", "at": [-100, 700.7]}])")
                      .Child(0);
    int reports = 0;
    Kavrin::EventDispatch::AddEvent(
        badge, [&] { ++reports; }, "MoveBadgeToLevel");
    Wait(0.7);
    // At 0.7 s the badge has not left its place yet, as it grows before it flies.
    EXPECT_EQ(badge.LocalPosition().x, 0);
    Wait(3);
    EXPECT_EQ(reports, 1);
    // The flight ends exactly on the last waypoint, fractions included, and the controller then
    // removes itself from the node.
    EXPECT_EQ(badge.LocalPosition(), Vec2(-100, 700.7));
    EXPECT_EQ(badge.Get<BezierWaypointController>(), nullptr);
}

TEST_F(CoreWidgetsTest, AGemSpeedsUpAtEveryWaypoint) {
    const Node& gem =
        Place(R"("MoveGemStart": {"waypointGameOjects": ["a", "b"], "_speed": 600, "_gem": "gem"},
        "children": [{"name": "gem"}, {"name": "a", "at": [95, 0]}, {"name": "b", "at": [95, 1000]}])")
            .Child(0);
    Frames(20);
    // By now the gem has passed a at (95, 0) and is on its way up to b. If a frame lasts 1/60 s, a
    // steady 600 would have brought it 200 units in all, 95 to a and 105 beyond; 150 beyond needs
    // a higher speed on the second leg.
    EXPECT_NEAR(gem.LocalPosition().y, 150, 0.1);
    EXPECT_NEAR(gem.LocalScale().x, 0.7, 0.02);
}

TEST_F(CoreWidgetsTest, ANewFloatingMessageOutlastsTheOneItReplaced) {
    Sorbel::FloatingMessage::ShowMessage("first", 0.5f);
    Wait(0.6);
    Sorbel::FloatingMessage::ShowMessage("second", 1);
    // The first message's 0.5 s ran out before the second began. Whatever the first still had to
    // do to disappear must not touch the second, which has to be there after 0.9 of its 1 s.
    Wait(0.9);
    const auto* label = runtime.SystemLayer().GetInChildren<engine::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "second");
    Wait(0.5);
    // The label is switched off and not destroyed, so the pointer taken earlier can still be read.
    EXPECT_FALSE(label->IsActiveAndEnabled());
}

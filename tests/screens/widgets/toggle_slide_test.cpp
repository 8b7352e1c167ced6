/*
 * Clicks a toggle twice, the second time two frames after the first, and checks that just one
 * report, of true, comes out. At the end the knob stands at the on position's x of 30 and the
 * button takes clicks again.
 */
#include "screens/widgets/toggle_slide.h"

#include "engine/ui/button.h"
#include "support/engine_test.h"

using ToggleSlideTest = EngineTest;

TEST_F(ToggleSlideTest, IgnoresTapsWhileItsKnobMoves) {
    engine::Node& node = Build(R"({"Button": {}, "ToggleSlide":
        {"_onState": "lit", "_offState": "dark", "_handle": "knob", "_onPos": "right", "_offPos": "left"},
        "children": [{"name": "lit"}, {"name": "dark"}, {"name": "knob"},
                     {"name": "left", "at": [-30, 0]}, {"name": "right", "at": [30, 0]}]})");
    std::vector<bool> reported;
    node.Get<ToggleSlide>()->HandleAction = [&](bool on) { reported.push_back(on); };
    Frames();

    node.Get<engine::Button>()->Click();
    // Few enough frames that the knob is still on its way when the second click comes.
    Frames(2);
    node.Get<engine::Button>()->Click();
    Wait(0.5);
    EXPECT_THAT(reported, testing::ElementsAre(true));
    EXPECT_FLOAT_EQ(node.Find("knob")->LocalPosition().x, 30);
    EXPECT_FALSE(node.Find("dark")->IsActive());
    EXPECT_TRUE(node.Get<engine::Button>()->IsInteractable());
}

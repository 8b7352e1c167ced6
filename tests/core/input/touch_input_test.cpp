#include "core/input/collider_event_trigger.h"
#include "core/input/custom_input.h"
#include "core/input/touch_object_2d.h"
#include "engine/draw/camera.h"
#include "engine/input/collider.h"
#include "support/engine_test.h"

using engine::Vec2;
using engine::WorldToScreen;

class TouchInputTest : public EngineTest {
protected:
    TouchInputTest() {
        tile.OnPointerPress.Connect(tile, [this] { raised += 'P'; });
        tile.OnPointerRelease.Connect(tile, [this] { raised += 'R'; });
    }

    ColliderEventTrigger& tile =
        *Build(R"({"size": 2, "Collider": {}, "ColliderEventTrigger": {}})").Get<ColliderEventTrigger>();
    CustomInput& surface = *Build(R"({"Canvas": {}, "children": [{"anchor": "fill", "CustomInput": {}}]})")
                                .GetInChildren<CustomInput>();
    std::string raised;
};

TEST_F(TouchInputTest, ATileTakesOnePressAtATimeAndSeesItsReleaseWhenSwitchedOff) {
    const auto& collider = *tile.GetNode().Get<engine::Collider>();
    collider.OnRelease();
    Press(WorldToScreen({0, 0}));
    EXPECT_TRUE(surface.IsPressed()) << "one press reaches both";
    collider.OnPress();
    tile.SetInteractable(false);
    Release();
    Tap(tile.GetNode());
    EXPECT_EQ(raised, "PR");

    tile.SetInteractable(true);
    Tap(tile.GetNode());
    tile.ReleaseEvents();
    Tap(tile.GetNode());
    EXPECT_EQ(raised, "PRPR");
}

TEST_F(TouchInputTest, OverlapsAreReportedAsTheyBeginAndEnd) {
    tile.OnTriggerEnter_2D.Connect(tile, [this](engine::Collider& /*other*/) { raised += '('; });
    tile.OnTriggerExit_2D.Connect(tile, [this](engine::Collider& /*other*/) { raised += ')'; });
    engine::Node& other = Build(R"({"size": 2, "Collider": {}})");
    for (const float x : {5.f, 1.f, 0.f, 3.f}) {
        other.SetPosition({x, 0});
        Frames(2);
    }
    EXPECT_EQ(raised, "()");
}

TEST_F(TouchInputTest, ADragIsMeasuredInWorldUnitsAndKeepsItsLastSpeed) {
    Press(WorldToScreen({0, 0}));
    Move(WorldToScreen({0, 1}));
    Move(WorldToScreen({0, 1.5f}));
    EXPECT_TRUE(surface.IsDragging());
    Release();
    Frames(3);
    EXPECT_FALSE(surface.IsDragging());
    EXPECT_NEAR(surface.DragTickDeltaPosition().y, 0.5, 0.001);
    EXPECT_NEAR(surface.DragAcceleration().y, 30, 0.01);
    EXPECT_EQ(CustomInput::GetPointerScreenSpacePosition(), Vec2(0));
}

TEST_F(TouchInputTest, ADragHasNoSpeedWhileTimeStandsStill) {
    engine::Time().scale = 0;
    Press(WorldToScreen({0, 0}));
    Move(WorldToScreen({0, 1}));
    Move(WorldToScreen({0, 2}));
    EXPECT_EQ(surface.DragAcceleration(), Vec2(0));
    Release();
    EXPECT_EQ(surface.DragAcceleration(), Vec2(0));
}

TEST_F(TouchInputTest, TouchObjectsNeedTheTouchToBeginAndEndInside) {
    auto& zone = *Build(R"({"at": [5, 5], "RectEx": {"_width": 2, "_height": 2}, "TouchZone": {}})")
                      .Get<Tamrix::MiniGames::TouchZone>();
    const engine::Node& dragged =
        Build(R"({"at": [-5, 0], "RectEx": {"_width": 2, "_height": 2}, "TouchDrag": {}})");
    zone.Released.Connect(zone, [this] { raised += 'Z'; });
    for (const auto& [from, to] :
         {std::pair<Vec2, Vec2>{{5, 5}, {5, 9}}, {{-4.5f, 0}, {5, 5}}, {{4.2f, 5.5f}, {4.2f, 5.8f}}}) {
        EXPECT_EQ(raised, "");
        Press(WorldToScreen(from));
        Move(WorldToScreen(to));
        Release();
    }
    EXPECT_EQ(raised, "Z");
    EXPECT_NEAR(dragged.Position().x, 4.5, 0.01);
}

#include "engine/render/renderer.h"

#include "engine/base/screen.h"
#include "engine/draw/image.h"
#include "engine/render/software_painter.h"
#include "engine/tween/shortcuts.h"
#include "support/engine_test.h"
#include "support/inline_layouts.h"

namespace engine {
namespace {

constexpr IntVec2 SIZE = ScreenInfo::DESIGN_SIZE / 3;

class Rendering : public EngineTest {
protected:
    /// The colour at a canvas position.
    std::string ColorAt(Vec2 position) {
        const IntVec2 pixel(Vec2(SIZE) / 2.f + position * Vec2(1, -1) / 3.f);
        return renderer.Screenshot(SIZE).ColorAt(pixel.x, pixel.y).ToHex();
    }

    Renderer renderer;
};

TEST_F(Rendering, APictureThatDeclaresEntitiesIsRefusedUnread) {
    const auto svg = [](const std::string& prologue, const std::string& fill) {
        return prologue + R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="3">)" +
               R"(<rect width="4" height="3" fill=")" + fill + R"("/></svg>)";
    };
    const auto pictures = std::make_shared<InlineLayouts>();
    pictures->files["pictures/entities.svg"] = svg(
        R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY a "#123456"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;">)"
        R"(<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;">]>)",
        "&c;");
    pictures->files["pictures/plain.svg"] = svg(
        R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">)",
        "#123456");

    EXPECT_EQ(Picture::Load("entities", pictures).Size(), Vec2(1));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("entities declares entities")));
    EXPECT_EQ(Picture::Load("plain", pictures).Size(), Vec2(4, 3));
}

TEST_F(Rendering, OrdersGroupsMasksAndFades) {
    Build(R"({"Canvas": {}, "children": [
        {"size": 600, "SortingGroup": {}, "children": [{"size": 600, "Box": {"color": "#F00", "order": 9}},
                                                       {"size": 600, "Box": {"color": "#0F0"}}]},
        {"size": 120, "Mask": {}, "children": [{"size": 900, "Box": {"color": "#00F", "radius": 30}}]},
        {"at": [0, 200], "CanvasGroup": {"alpha": 0.2}, "children": [{"size": 60, "Box": {}}]}]})");
    EXPECT_EQ(ColorAt({0, 0}), "#0000FF") << "an order counts only inside its group";
    EXPECT_EQ(ColorAt({200, 0}), "#FF0000");
    EXPECT_EQ(ColorAt({0, 200}), "#FF3333");
    EXPECT_EQ(ColorAt({400, 0}), "#FBF6EE");
}

TEST_F(Rendering, TheSlicesOfABoxMeetWithoutASeamAtAnyScale) {
    Node& box =
        Build(R"({"Canvas": {}, "children": [{"size": [800, 400], "Box": {"radius": 84}}]})").Child(0);
    for (int step = 500; step < 1100; ++step) {
        box.SetLocalScale(static_cast<float>(step) / 1000);
        const DrawList list = renderer.Build(ScreenInfo::DESIGN_SIZE);
        ASSERT_EQ(list.items.size(), 9U);
        float covered = 0;
        for (const DrawItem& item : list.items) covered += item.bounds.Width() * item.bounds.Height();
        const Vec2 whole = list.items.back().bounds.max - list.items.front().bounds.min;
        ASSERT_EQ(covered, whole.x * whole.y) << step;
    }
}

TEST_F(Rendering, ACameraViewShowsAnOffscreenCamerasLayers) {
    Build(R"({"Camera": {"layers": ["Default"]}})");
    Build(R"({"at": [50, 0], "Camera": {"offscreen": true, "size": 1, "layers": ["Board"]}})");
    Build(R"({"at": [50.5, 0], "size": [1, 2], "layer": "Board", "Box": {"color": "#F00"}})");
    Build(R"({"Canvas": {}, "children": [{"size": 300, "CameraView": {}}]})");
    EXPECT_EQ(ColorAt({100, 0}), "#FF0000");
    EXPECT_EQ(ColorAt({-100, 0}), "#FBF6EE");
}

TEST_F(Rendering, RepaintingOnlyTheDamageGivesTheSamePictureAndAStillSceneNeedsNone) {
    const Node& canvas = Build(R"({"Canvas": {}, "children": [
        {"size": [700, 300], "Box": {"radius": 40, "shadow": 30, "edge": 12}},
        {"size": 200, "Image": {"picture": "icons/home", "color": "#123456"}},
        {"size": [600, 100], "Label": {"text": "Tessaly", "color": "#000"}}]})");
    tween::Scale(canvas.Child(0), 0.4f, 0.3f);
    tween::Rotate(canvas.Child(1), 70, 0.2f);
    tween::LocalMove(canvas.Child(2), {133, -700}, 0.4f);

    SoftwarePainter painter;
    Bitmap window(SIZE);
    DrawList shown;
    for (int frame = 0; frame < 30; ++frame) {
        Frames();
        if (frame == 15) canvas.Child(0).SetAsLastSibling();
        DrawList list = renderer.Build(SIZE);
        painter.Paint(list, Damage(shown, list), window.Pixels().data(), SIZE.x);
        Bitmap whole(SIZE);
        painter.Paint(list, Damage({}, list), whole.Pixels().data(), SIZE.x);
        ASSERT_TRUE(std::ranges::equal(window.Pixels(), whole.Pixels())) << "frame " << frame;
        shown = std::move(list);
    }

    Wait(1);
    EXPECT_FALSE(renderer.IsOutdated(SIZE));
    EXPECT_THAT(Damage(shown, renderer.Build(SIZE, true)), testing::IsEmpty())
        << "what came to rest is sharp";
    canvas.GetInChildren<Image>()->SetAlpha(0.5f);
    EXPECT_TRUE(renderer.IsOutdated(SIZE));
}

}  // namespace
}  // namespace engine

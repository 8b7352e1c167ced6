/*
 * Renders small scenes in software and checks single pixels, draw lists and damage. Pictures from
 * a content pack pass through a worker thread: one frame has them read, a later one asks for a
 * drawing at the size needed, and another shows it. The frame helper never waits for that, whereas
 * a screenshot does, so the tests use the first to see the stages between and the second for the
 * finished result.
 */
#include "engine/render/renderer.h"

#include <chrono>
#include <thread>

#include "engine/assets/picture_worker.h"
#include "engine/base/frame_time.h"
#include "engine/base/screen.h"
#include "engine/draw/image.h"
#include "engine/render/software_painter.h"
#include "engine/tween/shortcuts.h"
#include "support/engine_test.h"
#include "support/inline_layouts.h"
#include "support/test_pictures.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A third of the design size, so three canvas units make one pixel.
constexpr IntVec2 SIZE = ScreenInfo::DESIGN_SIZE / 3;
constexpr const char* BACKGROUND = "#FBF6EE";
// The colour that the plain test picture shows once drawn.
constexpr const char* LILAC = "#7566CF";

class Rendering : public EngineTest {
protected:
    /// The colour at a canvas position in a shot.
    std::string ColorAt(Vec2 position) { return ColorOf(renderer.Screenshot(SIZE), position); }

    /// The same in a frame as the window draws it.
    std::string FrameColorAt(Vec2 position) {
        Bitmap frame(SIZE);
        // The whole frame is passed as the one rectangle to paint, since the bitmap is new and
        // holds nothing from before.
        SoftwarePainter().Paint(renderer.Build(SIZE), {{{0, 0}, SIZE}}, frame.Pixels().data(), SIZE.x);
        return ColorOf(frame, position);
    }

    /// Until the window would draw again, as it does once a pack's picture comes back from the worker.
    bool AwaitOutdated() {
        using namespace std::chrono_literals;
        // Gives up after 10,000 sleeps of a millisecond, at least ten seconds, so a stuck worker
        // fails the test instead of hanging it.
        for (int tries = 0; tries < 10'000 && !renderer.IsOutdated(SIZE); ++tries)
            std::this_thread::sleep_for(1ms);
        return renderer.IsOutdated(SIZE);
    }

    /// A content pack's picture on a canvas of its own.
    Image& ShowPackPicture(const std::string& svg) {
        const auto pack = std::make_shared<InlineLayouts>();
        // Loading "own" from the pack finds the file under this path.
        pack->files["pictures/own.svg"] = svg;
        Image& image =
            *Build(R"({"Canvas": {}, "children": [{"size": 600, "Image": {}}]})").GetInChildren<Image>();
        image.SetPicture(Picture::Load("own", pack));
        return image;
    }

    Renderer renderer;

private:
    static std::string ColorOf(const Bitmap& bitmap, Vec2 position) {
        // Canvas positions start at the centre with y upwards, pixels at the top left with y
        // downwards. In a shot of 414 by 896, (0, 120) becomes (207, 448 - 40 = 408).
        const IntVec2 pixel(Vec2(SIZE) / 2.f + position * Vec2(1, -1) / 3.f);
        return bitmap.ColorAt(pixel.x, pixel.y).ToHex();
    }
};

TEST_F(Rendering, APacksPictureIsReadAndDrawnAwayFromTheFrameAndShownOnceItIsReady) {
    Image& image = ShowPackPicture(PlainPicture());
    // This first frame only sets the reading going. Each later stage likewise needs a frame to ask
    // for it and the worker to finish it.
    EXPECT_EQ(FrameColorAt({0, 0}), BACKGROUND) << "the frame neither reads nor draws it";
    ASSERT_TRUE(AwaitOutdated()) << "it has been read";
    EXPECT_EQ(FrameColorAt({0, 0}), BACKGROUND) << "its size is now asked for";
    ASSERT_TRUE(AwaitOutdated()) << "it has been drawn";
    EXPECT_EQ(FrameColorAt({0, 0}), LILAC);
    EXPECT_FALSE(renderer.IsOutdated(SIZE));

    // Half of 600 is 300, reaching 150 from the centre: 120 lies inside, 180 outside.
    image.GetNode().SetLocalScale(0.5f);
    EXPECT_EQ(FrameColorAt({0, 0}), LILAC) << "the size that it had stands in while the new one is drawn";
    EXPECT_EQ(ColorAt({0, 120}), LILAC) << "a shot waits for the new size";
    EXPECT_EQ(ColorAt({0, 180}), BACKGROUND);
}

TEST_F(Rendering, APacksPictureIsDrawnAgainOnlyOnceItsNewSizeHasHeld) {
    Image& image = ShowPackPicture(PlainPicture());
    const auto frame = [&] {
        // The clock is moved on by hand, as the wait for a size to hold is measured in time and
        // building a frame does not advance it.
        Time().unscaledElapsed += FrameTime::STEP;
        return FrameColorAt({0, 0});
    };
    const auto drawings = [] {
        // Lets the worker finish first, so the count does not depend on how the threads happen to
        // run.
        Global<PictureWorker>().Settle();
        return Global<PictureWorker>().TotalSpent().drawings;
    };
    // The same stages as above: read, settle, ask for the drawing, settle, show.
    frame();
    drawings();
    ASSERT_EQ(frame(), BACKGROUND);
    drawings();
    ASSERT_EQ(frame(), LILAC);
    const int drawn = drawings();

    // As while the window is resized every tenth of a second, growing and shrinking.
    for (int step = 0; step < 30; ++step) {
        // Even steps grow from 0.5 and odd ones shrink from 1.59, so no size comes twice and none
        // lasts longer than six frames.
        image.GetNode().SetLocalScale(step % 2 ? 1.6f - 0.01f * step : 0.5f + 0.01f * step);
        for (int frames = 0; frames < 6; ++frames)
            ASSERT_EQ(frame(), LILAC) << "the drawing that it has stands in";
    }
    // None of the 30 sizes was drawn, or resizing would flood the worker with drawings nobody
    // sees.
    EXPECT_EQ(drawings(), drawn);
    EXPECT_TRUE(renderer.IsOutdated(SIZE)) << "the frames go on until the size has held";

    // The division is cut to a whole number; one more frame makes sure that the settling time has
    // passed.
    constexpr int HELD = static_cast<int>(RasterCache::SETTLE_SECONDS / FrameTime::STEP) + 1;
    for (int frames = 0; frames < HELD; ++frames) frame();
    // Just one drawing, for the last size, 1.31. The frame after it picks up the result.
    EXPECT_EQ(drawings(), drawn + 1);
    frame();
    EXPECT_FALSE(renderer.IsOutdated(SIZE)) << "it is drawn at its new size";
}

TEST_F(Rendering, APacksPictureThatTakesTooLongToDrawIsGivenUpWithALineNamingThePack) {
    ShowPackPicture(BlurredPicture(2000));
    EXPECT_EQ(FrameColorAt({0, 0}), BACKGROUND);
    EXPECT_EQ(ColorAt({0, 0}), BACKGROUND) << "a shot waits until the worker gives up";
    // One line, though both a frame and a shot wanted the picture.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("The picture own of the pack inline takes too long to draw")));
    EXPECT_EQ(FrameColorAt({0, 0}), BACKGROUND);
    // Were it asked for again, the window would keep redrawing for a picture that never comes.
    EXPECT_FALSE(renderer.IsOutdated(SIZE)) << "it is not asked for again";
}

TEST_F(Rendering, APictureThatDeclaresEntitiesIsRefusedUnread) {
    const auto svg = [](const std::string& prologue, const std::string& fill) {
        return prologue + R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="3">)" +
               R"(<rect width="4" height="3" fill=")" + fill + R"("/></svg>)";
    };
    const auto pictures = std::make_shared<InlineLayouts>();
    // The entities nest: c stands for eight b, each of them eight a, so "&c;" would unfold to 64
    // colours.
    pictures->files["pictures/entities.svg"] = svg(
        R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY a "#123456"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;">)"
        R"(<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;">]>)",
        "&c;");
    // A document type without entities of its own is no reason for refusal; this picture must
    // still be read.
    pictures->files["pictures/plain.svg"] = svg(
        R"(<!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">)",
        "#123456");

    // A refused picture reports a size of 1 by 1 instead of its declared 4 by 3.
    EXPECT_EQ(SizeOnceRead(Picture::Load("entities", pictures)), Vec2(1));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("entities of the pack inline declares entities")));
    EXPECT_EQ(SizeOnceRead(Picture::Load("plain", pictures)), Vec2(4, 3));
}

TEST_F(Rendering, OrdersGroupsMasksAndFades) {
    Build(R"({"Canvas": {}, "children": [
        {"size": 600, "SortingGroup": {}, "children": [{"size": 600, "Box": {"color": "#F00", "order": 9}},
                                                       {"size": 600, "Box": {"color": "#0F0"}}]},
        {"size": 120, "Mask": {}, "children": [{"size": 900, "Box": {"color": "#00F", "radius": 30}}]},
        {"at": [0, 200], "CanvasGroup": {"alpha": 0.2}, "children": [{"size": 60, "Box": {}}]}]})");
    // Blue wins although red has order 9, since red's order is weighed against green alone and the
    // mask's branch comes after the whole group.
    EXPECT_EQ(ColorAt({0, 0}), "#0000FF") << "an order counts only inside its group";
    EXPECT_EQ(ColorAt({200, 0}), "#FF0000");
    // White at alpha 0.2 over red: green and blue rise to 0.2 * 255 = 51, which is 33 in hex.
    EXPECT_EQ(ColorAt({0, 200}), "#FF3333");
    // Beyond the 600 wide group, and the mask has cut the 900 wide blue box to 120.
    EXPECT_EQ(ColorAt({400, 0}), "#FBF6EE");
}

TEST_F(Rendering, TheSlicesOfABoxMeetWithoutASeamAtAnyScale) {
    Node& box =
        Build(R"({"Canvas": {}, "children": [{"size": [800, 400], "Box": {"radius": 84}}]})").Child(0);
    // 600 scales, from 0.5 to 1.099, since a seam may show at some sizes and not at others.
    for (int step = 500; step < 1100; ++step) {
        box.SetLocalScale(static_cast<float>(step) / 1000);
        const DrawList list = renderer.Build(ScreenInfo::DESIGN_SIZE);
        ASSERT_EQ(list.items.size(), 9U);
        float covered = 0;
        for (const DrawItem& item : list.items) covered += item.bounds.Width() * item.bounds.Height();
        const Vec2 whole = list.items.back().bounds.max - list.items.front().bounds.min;
        // Compared exactly on purpose: an overlap would make the sum of the nine areas larger than
        // the whole, a gap smaller.
        ASSERT_EQ(covered, whole.x * whole.y) << step;
    }
}

TEST_F(Rendering, ACameraViewShowsAnOffscreenCamerasLayers) {
    Build(R"({"Camera": {"layers": ["Default"]}})");
    Build(R"({"at": [50, 0], "Camera": {"offscreen": true, "size": 1, "layers": ["Board"]}})");
    // One wide and centred half a unit right of the offscreen camera, the box begins at the middle
    // of its view, so only the right half turns red.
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
        // A change of order alone, with nothing resized, must count as damage too.
        if (frame == 15) canvas.Child(0).SetAsLastSibling();
        DrawList list = renderer.Build(SIZE);
        // The window keeps its pixels between frames and gets only the differences, while the
        // second bitmap is painted in full as the reference. On the first frame the shown list is
        // empty, so both paint everything.
        painter.Paint(list, Damage(shown, list), window.Pixels().data(), SIZE.x);
        Bitmap whole(SIZE);
        painter.Paint(list, Damage({}, list), whole.Pixels().data(), SIZE.x);
        ASSERT_TRUE(std::ranges::equal(window.Pixels(), whole.Pixels())) << "frame " << frame;
        // Must come after both paintings: the next damage is measured against what the window now
        // holds.
        shown = std::move(list);
    }

    // The longest tween takes 0.4 seconds, so everything has come to rest by now.
    Wait(1);
    EXPECT_FALSE(renderer.IsOutdated(SIZE));
    EXPECT_THAT(Damage(shown, renderer.Build(SIZE, true)), testing::IsEmpty())
        << "what came to rest is sharp";
    canvas.GetInChildren<Image>()->SetAlpha(0.5f);
    EXPECT_TRUE(renderer.IsOutdated(SIZE));
}

}  // namespace
}  // namespace engine

/*
 * Opens the map of a journey that a loopback server hands out as a pack, and reads the colour in
 * the middle of its picture. A frame painted as the window does it goes ahead without a picture
 * that is not ready, while a screenshot waits until the picture is drawn or given up. The order of
 * the readings therefore matters: after a shot, the next window frame shows the picture as well.
 */
#include "data/content/journey.h"
#include "engine/base/screen.h"
#include "engine/draw/image.h"
#include "engine/input/hit_test.h"
#include "engine/render/renderer.h"
#include "engine/render/software_painter.h"
#include "engine/scene/scene.h"
#include "support/loopback_server.h"
#include "support/progression_test.h"
#include "support/test_packs.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* LILAC = "#7566CF";

/// A player who has finished the built-in journeys, before the map of the first journey from a pack.
struct PackPictureTest : ProgressionTest {
    // The pack is served and configured before the game begins, so that it already counts as the
    // seventh journey when the tab opens. A failed ASSERT leaves only this helper: the test that
    // called it goes on.
    void OpenTheMapOf(const std::string& picture) {
        server.Serve("/pack", JourneyPack("Seventh", 10, 12, picture));
        Configure(RemoteListingOf(server.Url("/pack")));
        Begin(PastTheBuiltInJourneys());
        Answer("UnlockJourney", "close");
        ASSERT_EQ(Journey::Ins().GetCountJourney(), 7);
        OpenTab("tab_journey");
    }

    /// The colour in the middle of the map's first picture from the pack, in the next frame as the window
    /// draws it, or in a shot.
    std::string ColorOfThePicture(bool shot) {
        const engine::IntVec2 size = engine::Screen().Size();
        engine::Bitmap frame(size);
        if (shot) {
            frame = renderer.Screenshot(size);
        } else {
            engine::SoftwarePainter().Paint(renderer.Build(size), {{{0, 0}, size}}, frame.Pixels().data(),
                                            size.x);
        }
        const engine::IntVec2 pixel = WhereThePictureIs();
        return frame.ColorAt(pixel.x, pixel.y).ToHex();
    }

    LoopbackServer server;
    engine::Renderer renderer;

private:
    static engine::IntVec2 WhereThePictureIs() {
        const engine::Vec2 size = engine::Screen().Size();
        for (const auto* image : engine::Scene::Current().Root().GetAllInChildren<engine::Image>()) {
            if (image->GetPicture().Name() != "own") continue;
            const auto center = engine::HitTest::CenterOf(image->GetNode());
            // The centre must lie strictly inside the window. A centre at y 0 would turn into row
            // size.y below, one past the last row of the bitmap.
            if (center && glm::all(glm::greaterThan(*center, engine::Vec2(0))) &&
                glm::all(glm::lessThan(*center, size))) {
                // The scene counts y upwards and the bitmap counts rows downwards: in a window
                // 1000 high, a centre at y 300 is read at row 700.
                return {center->x, size.y - center->y};
            }
        }
        throw DriveError("no picture of the pack is on screen");
    }
};

TEST_F(PackPictureTest, APlainPictureShowsOnceItIsDrawnAwayFromTheFrame) {
    OpenTheMapOf(PlainPicture());
    EXPECT_NE(ColorOfThePicture(false), LILAC) << "the frame that opens the map does not draw it";
    EXPECT_EQ(ColorOfThePicture(true), LILAC);
    EXPECT_EQ(ColorOfThePicture(false), LILAC);
}

TEST_F(PackPictureTest, APictureThatTakesTooLongToDrawLeavesTheMapAsWithoutOne) {
    OpenTheMapOf(BlurredPicture(2000));
    // This first reading stands for the map without its picture, so the test needs no fixed
    // background colour to compare the shot with.
    const std::string empty = ColorOfThePicture(false);
    EXPECT_NE(empty, LILAC);
    EXPECT_EQ(ColorOfThePicture(true), empty) << "a shot waits until it is given up";
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("The picture own of the pack journey7 takes too long to draw")));
}

}  // namespace

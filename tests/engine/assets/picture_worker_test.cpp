#include "engine/assets/picture_worker.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include <sys/wait.h>

#include "engine/assets/svg_file.h"
#include "engine/render/bitmap.h"
#include "support/engine_test.h"
#include "support/inline_layouts.h"
#include "support/temp_folder.h"
#include "support/test_pictures.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr IntVec2 PIXELS{300, 340};
constexpr const char* LILAC = "#7566CF";

/// A content pack's pictures, as the run's worker draws them.
class PackPictures : public EngineTest {
protected:
    std::shared_ptr<SvgFile> File(const std::string& name, const AssetSourcePtr& source = {}) {
        return std::make_shared<SvgFile>(name, source ? source : pack);
    }

    /// Draws it as a frame does, until it has been drawn or refused: the colour in its middle.
    static std::string Draw(SvgFile& file, IntVec2 pixels = PIXELS) {
        Bitmap bitmap(pixels);
        const auto paint = [&](cairo_t* cairo) { return file.Render(cairo, {{0, 0}, Vec2(pixels)}); };
        bool drawn = false;
        for (int tries = 0; tries < 3 && !drawn; ++tries) {
            bitmap.Paint([&](cairo_t* cairo) { drawn = paint(cairo); });
            if (!drawn) Global<PictureWorker>().Settle();
        }
        return drawn ? bitmap.ColorAt(pixels.x / 2, pixels.y / 2).ToHex() : "not drawn";
    }

    static PictureWorker::Spent Spent() { return Global<PictureWorker>().TotalSpent(); }

    std::shared_ptr<InlineLayouts> pack = std::make_shared<InlineLayouts>();
};

TEST_F(PackPictures, AHostilePictureIsRefusedWithinItsBudgetAndCostsNothingElse) {
    struct Case {
        const char* name;
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {"blurred", BlurredPicture(2000), "takes too long to draw"},
        {"stops", GradientPicture(100'000), "is not shown"},
        // It needs far more memory than a drawing may have, and the drawing process ends in a crash.
        {"shapes", ManyShapesPicture(50'000'000), "cannot be drawn"},
        {"path", LongPathPicture(20'000), "takes too long to draw"},
    };
    pack->files["pictures/plain.svg"] = PlainPicture();

    for (const Case& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        // Each in a pack of its own, whose budget it does not reach.
        const auto own = std::make_shared<InlineLayouts>(hostile.name);
        own->files["pictures/" + std::string(hostile.name) + ".svg"] = hostile.text;
        const PictureWorker::Spent before = Spent();
        const auto file = File(hostile.name, own);
        EXPECT_EQ(Draw(*file), "#00000000");
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("The picture " + std::string(hostile.name) +
                                                              " of the pack " + hostile.name + ' '),
                                                    HasSubstr(hostile.problem))));
        // The drawing process is looked at often, so it goes little beyond its time.
        EXPECT_LT(Spent().seconds - before.seconds, PictureWorker::MOST_SECONDS + 0.3);
        // Beside that, it holds its libraries' code, which other programs share.
        EXPECT_LE(Spent().peakBytes, PictureWorker::MOST_MEMORY_BYTES + (uint64_t{32} << 20));
    }
    EXPECT_EQ(Draw(*File("plain")), LILAC) << "the worker goes on after a crash";
}

TEST_F(PackPictures, APacksPicturesTogetherStayWithinThePacksBudget) {
    // Each takes a tenth of a second or more to draw, far within its own budget.
    constexpr int PICTURES = 16;
    for (int index = 0; index < PICTURES; ++index)
        pack->files["pictures/slow" + std::to_string(index) + ".svg"] = LongPathPicture(1000);
    const auto other = std::make_shared<InlineLayouts>("other");
    other->files["pictures/plain.svg"] = PlainPicture();

    int shown = 0;
    for (int index = 0; index < PICTURES; ++index) {
        // At two sizes, as when the window has been resized.
        for (const IntVec2& pixels : {PIXELS, PIXELS / 2})
            shown += Draw(*File("slow" + std::to_string(index)), pixels) == LILAC;
    }
    EXPECT_THAT(TakeErrors(),
                ElementsAre("The pictures of the pack inline take too long to draw together, and "
                            "no more of them are shown"));
    const PictureWorker::Spent spent = Spent();
    EXPECT_LT(shown, 2 * PICTURES);
    EXPECT_LT(spent.seconds, PictureWorker::MOST_PACK_SECONDS +
                                 spent.drawings * PictureWorker::Uncounted(PicturePlacement{PIXELS, {}}) +
                                 0.3);

    EXPECT_EQ(Draw(*File("slow0")), "#00000000") << "also one that was shown before";
    EXPECT_EQ(Spent().drawings, spent.drawings);
    EXPECT_EQ(Draw(*File("plain", other)), LILAC) << "another pack's are drawn";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PackPictures, ARefusedPictureIsNotDrawnAgainInTheRun) {
    pack->files["pictures/path.svg"] = LongPathPicture(20'000);
    const auto first = File("path");
    const auto second = File("path");
    Bitmap bitmap(PIXELS);
    // Both are asked for before the first is refused, as when a window is resized during a slow draw.
    bitmap.Paint([&](cairo_t* cairo) {
        EXPECT_FALSE(first->Render(cairo, {{0, 0}, Vec2(PIXELS)}));
        EXPECT_FALSE(second->Render(cairo, {{0, 0}, Vec2(PIXELS) * 0.5f}));
    });
    Global<PictureWorker>().Settle();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The picture path of the pack inline takes too long")));
    const int drawings = Spent().drawings;
    EXPECT_EQ(drawings, 1);

    // At another size, and in a file made once the others are gone, as when its screen is opened again.
    EXPECT_EQ(Draw(*first, PIXELS * 2), "#00000000");
    EXPECT_EQ(Draw(*File("path")), "#00000000");
    EXPECT_TRUE(File("path")->IsReady());
    EXPECT_EQ(Spent().drawings, drawings);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PackPictures, PicturesThatAreQuickToDrawAreDrawnAsOftenAsTheyAreShown) {
    constexpr int PICTURES = 30;
    for (int index = 0; index < PICTURES; ++index)
        pack->files["pictures/plain" + std::to_string(index) + ".svg"] = PlainPicture();
    // Each time, as when their screen is opened again: a drawing process takes about 10 ms to start and
    // draw one, so this is more than the pack's budget would allow if that were counted.
    constexpr int SHOWN = 8;
    for (int shown = 0; shown < SHOWN; ++shown) {
        for (int index = 0; index < PICTURES; ++index)
            ASSERT_EQ(Draw(*File("plain" + std::to_string(index))), LILAC) << shown << ' ' << index;
    }
    EXPECT_EQ(Spent().drawings, SHOWN * PICTURES);
}

TEST_F(PackPictures, ALargePictureThatIsQuickToDrawIsDrawn) {
    // Nearly all that a pack may hold.
    pack->files["pictures/large.svg"] = PaddedPicture(size_t{64} << 20);
    EXPECT_EQ(Draw(*File("large")), LILAC);
}

TEST_F(PackPictures, ADrawingProgramThatCannotBeStartedIsToldOnceAndBlamesNoPack) {
    const TempFolder folder;
    const std::filesystem::path program = folder.Path() / "tessaly-picture";
    PictureWorker worker(program);
    pack->files["pictures/plain.svg"] = PlainPicture();
    pack->files["pictures/other.svg"] = PlainPicture();
    const auto plain = File("plain");
    const auto other = File("other");
    for (const auto& file : {plain, other})
        ASSERT_TRUE(worker.Add(
            {file, file->Id(), pack, file->Name(), PicturePlacement{PIXELS, {{0, 0}, Vec2(PIXELS)}}}));
    worker.Settle();
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(AllOf(HasSubstr("The drawing program " + program.string() + " could not be started"),
                          HasSubstr("No such file or directory"))));
    // They show nothing, and are asked for again when they are shown again.
    EXPECT_TRUE(plain->IsReady());
    EXPECT_TRUE(worker.Add({plain, plain->Id(), pack, "plain", std::nullopt}));
    worker.Settle();
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PackPictures, TheEndOfTheRunEndsTheDrawingInHand) {
    pack->files["pictures/path.svg"] = LongPathPicture(20'000);
    auto worker = std::make_unique<PictureWorker>();
    worker->Add({{}, 1, pack, "path", PicturePlacement{PIXELS, {{0, 0}, Vec2(PIXELS)}}});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const auto start = std::chrono::steady_clock::now();
    worker.reset();
    // It takes a few milliseconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "the drawing process has been reaped";
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace engine

#include "engine/assets/picture_worker.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <poll.h>
#include <sys/wait.h>

#include "engine/assets/svg_file.h"
#include "engine/base/globals.h"
#include "engine/base/log.h"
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
        const double pace = Global<PictureWorker>().Pace();
        EXPECT_LT(
            Spent().seconds - before.seconds,
            pace * (PictureWorker::MOST_SECONDS + PictureWorker::Uncounted(PicturePlacement{PIXELS, {}})) +
                0.3);
        // Beside that, it holds its libraries' code, which other programs share.
        EXPECT_LE(Spent().peakBytes, PictureWorker::MOST_MEMORY_BYTES + (uint64_t{32} << 20));
    }
    EXPECT_EQ(Draw(*File("plain")), LILAC) << "the worker goes on after a crash";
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
    const auto file = File("path");
    auto worker = std::make_unique<PictureWorker>();
    worker->Add({file, file->Id(), pack, "path", PicturePlacement{PIXELS, {{0, 0}, Vec2(PIXELS)}}});
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const auto start = std::chrono::steady_clock::now();
    worker.reset();
    // It takes a few milliseconds.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "the drawing process has been reaped";
    EXPECT_EQ(errno, ECHILD);
}

/// A stand-in for the drawing program, whose pictures cost what their text says, in seconds of this machine
/// times `slowness`, so that a budget is tested on every machine alike. The reference picture costs its
/// reference time. "wait" waits until the drawing is ended; "wait SECONDS" also, and has cost that much
/// then; "wall SECONDS" takes that long on the clock, and nearly nothing of the processor; "fail ERRNO"
/// cannot be started.
class StandInDrawing {
public:
    PictureProcess::Result operator()(std::string_view text, const std::optional<PicturePlacement>& placement,
                                      const PictureProcess::Limits& limits, int stopFd) {
        using End = PictureProcess::Result::End;
        const std::lock_guard lock(_mutex);
        if (text == PictureWorker::ReferencePicture())
            return {.end = End::Drawn, .seconds = PictureWorker::REFERENCE_SECONDS * slowness};
        drawn.emplace_back(text);
        if (text.starts_with("fail ")) {
            return {.end = End::NotStarted,
                    .problem = "The drawing program could not be started: " + std::string(text),
                    .error = std::stoi(std::string(text.substr(5)))};
        }
        if (text.starts_with("wait")) {
            waiting = true;
            pollfd stop{stopFd, POLLIN, 0};
            // Far longer than the test waits for it.
            if (poll(&stop, 1, 20'000) <= 0) return {.end = End::Drawn};
            waiting = false;
            drawn.emplace_back("stopped");
            return {.end = End::Stopped, .seconds = SecondsIn(text.substr(std::min<size_t>(text.size(), 5)))};
        }
        if (text.starts_with("wall ")) {
            if (SecondsIn(text.substr(5)) > limits.wallSeconds) return {.end = End::TooLong};
            return Drawn(0, placement);
        }
        const double seconds = SecondsIn(text);
        if (seconds > limits.seconds) return {.end = End::TooLong, .seconds = limits.seconds};
        return Drawn(seconds, placement);
    }

    double slowness = 1;
    std::vector<std::string> drawn;
    std::atomic<bool> waiting = false;

private:
    double SecondsIn(std::string_view text) const {
        double seconds = 0;
        std::from_chars(text.data(), text.data() + text.size(), seconds);
        return seconds * slowness;
    }

    static PictureProcess::Result Drawn(double seconds, const std::optional<PicturePlacement>& placement) {
        PictureProcess::Result result{
            .end = PictureProcess::Result::End::Drawn, .size = {600, 680}, .seconds = seconds};
        if (placement) {
            result.pixels.assign(static_cast<size_t>(placement->pixels.x) * placement->pixels.y, 0xFF7566CF);
        }
        return result;
    }

    std::mutex _mutex;
};

/// The run's worker draws with the stand-in. What is not billed is not held back unless a test says so.
class StandInPictures : public PackPictures {
protected:
    void Start(double slowness = 1, PictureWorker::Budget budget = Unheld()) {
        drawing->slowness = slowness;
        Provide(std::make_shared<PictureWorker>(
            [drawing = drawing](auto&&... arguments) { return (*drawing)(arguments...); }, budget));
    }

    static PictureWorker::Budget Unheld() {
        PictureWorker::Budget budget;
        budget.unbilledShare = 1e6;
        return budget;
    }

    /// A picture that costs `seconds` beyond the allowance of a drawing at PIXELS, on this machine.
    void Picture(const std::string& name, double seconds, InlineLayouts& into) {
        into.files["pictures/" + name + ".svg"] =
            std::to_string(seconds + PictureWorker::Uncounted(PicturePlacement{PIXELS, {}}));
    }

    std::shared_ptr<StandInDrawing> drawing = std::make_shared<StandInDrawing>();
};

TEST_F(StandInPictures, APictureIsBilledOnceHoweverOftenAndAtHowManySizesItIsDrawn) {
    // Together a fifth of the pack's budget, and each drawn at 10 sizes: billed at every drawing, as once,
    // they would cost twice the budget.
    Start();
    constexpr int PICTURES = 20;
    constexpr int SIZES = 10;
    for (int index = 0; index < PICTURES; ++index)
        Picture("card" + std::to_string(index), PictureWorker::MOST_PACK_SECONDS / 5 / PICTURES, *pack);
    for (int size = 0; size < SIZES; ++size) {
        for (int index = 0; index < PICTURES; ++index) {
            // A file made anew, as when the raster cache has let it go and the map comes back to it.
            ASSERT_EQ(Draw(*File("card" + std::to_string(index)), PIXELS - IntVec2(size)), LILAC)
                << size << ' ' << index;
        }
    }
    EXPECT_EQ(Spent().drawings, PICTURES * SIZES);
}

TEST_F(StandInPictures, APacksPicturesTogetherStayWithinThePacksBudget) {
    Start();
    // Each within its own budget, and together about twice the pack's.
    constexpr int PICTURES = 15;
    for (int index = 0; index < PICTURES; ++index) Picture("slow" + std::to_string(index), 1.0, *pack);
    const auto other = std::make_shared<InlineLayouts>("other");
    Picture("plain", -0.01, *other);

    int shown = 0;
    for (int index = 0; index < PICTURES; ++index)
        shown += Draw(*File("slow" + std::to_string(index))) == LILAC;
    EXPECT_THAT(TakeErrors(),
                ElementsAre("The pictures of the pack inline take too long to draw together, and "
                            "no more of them are shown"));
    // The eighth goes beyond the pack's 8 s, and is cut short there.
    EXPECT_EQ(shown, 7);
    EXPECT_EQ(Draw(*File("slow0")), "#00000000") << "also one that was shown before";
    EXPECT_EQ(Draw(*File("plain", other)), LILAC) << "another pack's are drawn";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

/// Packs that players have, by what a drawing of each of their pictures takes at most, as measured in the
/// real window of the release build, and how often the map or a resize draws each again.
struct NamedPack {
    const char* name;
    int pictures;
    double seconds;
    int drawings;
};
constexpr NamedPack NAMED_PACKS[] = {
    // One line of text each, dragged through ten times.
    {"text", 50, 0.03, 10},
    // Nine scripts each, the window resized 40 times.
    {"scripts", 9, 0.06, 40},
    // 3,000 paths each, a fifth with gradients.
    {"illustrations", 18, 0.2, 2},
    // The scenes of the built-in journeys' and events' maps, half of them in a pack.
    {"scenes", 50, 0.03, 2},
};
/// The room that those packs are to have: they cost this many times what was measured.
constexpr double MARGIN = 1.5;

TEST_F(StandInPictures, ThePacksThatPlayersHaveShowWithRoomToSpare) {
    for (const double slowness : {1.0, 2.0}) {
        Start(slowness);
        for (const NamedPack& named : NAMED_PACKS) {
            SCOPED_TRACE(std::string(named.name) + " at " + std::to_string(slowness));
            const auto own = std::make_shared<InlineLayouts>(named.name);
            for (int index = 0; index < named.pictures; ++index)
                own->files["pictures/" + std::to_string(index) + ".svg"] =
                    std::to_string(named.seconds * MARGIN);
            for (int drawing = 0; drawing < named.drawings; ++drawing) {
                for (int index = 0; index < named.pictures; ++index) {
                    ASSERT_EQ(Draw(*File(std::to_string(index), own), PIXELS - IntVec2(drawing)), LILAC)
                        << drawing << ' ' << index;
                }
            }
        }
    }
}

TEST_F(StandInPictures, AHarmlessPackShowsEveryPictureWhateverPacksBeforeItDid) {
    const NamedPack& harmless = NAMED_PACKS[2];
    for (const int hostiles : {2, 10}) {
        SCOPED_TRACE(hostiles);
        Start();
        // Each refused at last: a picture beyond its own budget, and then pictures within it that together
        // go beyond the pack's.
        std::vector<std::shared_ptr<InlineLayouts>> packs;
        for (int index = 0; index < hostiles; ++index) {
            packs.push_back(std::make_shared<InlineLayouts>("hostile" + std::to_string(index)));
            packs.back()->files["pictures/endless.svg"] = "1000";
            for (int slow = 0; slow < 10; ++slow) Picture("slow" + std::to_string(slow), 1.4, *packs.back());
        }
        for (const auto& hostile : packs) {
            const double before = Spent().seconds;
            EXPECT_EQ(Draw(*File("endless", hostile)), "#00000000");
            for (int slow = 0; slow < 10; ++slow) Draw(*File("slow" + std::to_string(slow), hostile));
            EXPECT_LT(Spent().seconds - before,
                      PictureWorker::MOST_PACK_SECONDS + PictureWorker::MOST_SECONDS + 1);
            EXPECT_THAT(TakeErrors(),
                        ElementsAre(HasSubstr("The picture endless of the pack " + hostile->Name()),
                                    "The pictures of the pack " + hostile->Name() +
                                        " take too long to draw together, and no more of them are shown"));
        }
        const auto own = std::make_shared<InlineLayouts>("harmless");
        for (int index = 0; index < harmless.pictures; ++index)
            own->files["pictures/" + std::to_string(index) + ".svg"] =
                std::to_string(harmless.seconds * MARGIN);
        for (int index = 0; index < harmless.pictures; ++index)
            EXPECT_EQ(Draw(*File(std::to_string(index), own)), LILAC) << index;
    }
}

TEST_F(StandInPictures, APackOfWhichTwoPicturesGoBeyondTheirBudgetIsRefused) {
    Start();
    for (int index = 0; index < 5; ++index)
        pack->files["pictures/" + std::to_string(index) + ".svg"] = "1000";
    const auto other = std::make_shared<InlineLayouts>("other");
    other->files["pictures/endless.svg"] = "1000";
    Picture("plain", 0.1, *other);
    for (int index = 0; index < 5; ++index) EXPECT_EQ(Draw(*File(std::to_string(index))), "#00000000");
    EXPECT_EQ(drawing->drawn.size(), PictureWorker::MOST_PICTURES_BEYOND_THEIR_BUDGET);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The picture 0 of the pack inline takes too long"),
                                          HasSubstr("The picture 1 of the pack inline takes too long"),
                                          "The pictures of the pack inline take too long to draw one by one, "
                                          "and no more of them are shown"));
    // One such picture costs its pack only that picture.
    EXPECT_EQ(Draw(*File("endless", other)), "#00000000");
    EXPECT_EQ(Draw(*File("plain", other)), LILAC);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The picture endless of the pack other takes too long")));

    // Nor do drawings that only the clock ended, as on a machine too busy to give them any time.
    const auto starved = std::make_shared<InlineLayouts>("starved");
    for (int index = 0; index < 3; ++index)
        starved->files["pictures/" + std::to_string(index) + ".svg"] = "wall 1000";
    Picture("plain", 0.1, *starved);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(Draw(*File(std::to_string(index), starved)), "#00000000");
    EXPECT_EQ(Draw(*File("plain", starved)), LILAC);
    EXPECT_EQ(TakeErrors().size(), 3);
}

TEST_F(StandInPictures, OpeningAndLeavingAPageCannotKeepBuyingDrawings) {
    // Each time the page is left, the drawing in hand has cost a second.
    Start();
    pack->files["pictures/slow.svg"] = "wait 1";
    constexpr int OPENINGS = 20;
    int drawings = 0;
    for (; drawings < OPENINGS; ++drawings) {
        auto file = File("slow");
        Bitmap bitmap(PIXELS);
        bool refused = false;
        bitmap.Paint([&](cairo_t* cairo) { refused = file->Render(cairo, {{0, 0}, Vec2(PIXELS)}); });
        if (refused) break;
        while (!drawing->waiting) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        file.reset();
        Global<PictureWorker>().Settle();
    }
    EXPECT_LE(drawings, PictureWorker::MOST_PACK_SECONDS + 1);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("The pictures of the pack inline take too long to draw together, and "
                            "no more of them are shown"));
}

TEST_F(StandInPictures, APackRefusedInARunIsNotDrawnInTheRunsAfterUntilANewVersionComes) {
    const TempFolder folder;
    const auto run = [&] {
        Start();
        Global<PictureWorker>().RememberRefusalsIn(folder.Path() / "refused");
        drawing->drawn.clear();
    };
    const auto slowPack = [&](const std::string& name, const std::string& version) {
        auto slow = std::make_shared<InlineLayouts>(name);
        slow->version = version;
        for (int index = 0; index < 10; ++index) Picture(std::to_string(index), 1.4, *slow);
        return slow;
    };
    const auto drawAll = [&](const std::shared_ptr<InlineLayouts>& slow) {
        int shown = 0;
        for (int index = 0; index < 10; ++index) shown += Draw(*File(std::to_string(index), slow)) == LILAC;
        return shown;
    };
    run();
    const auto hostile = slowPack("hostile", "0a1b2c3d");
    // A pack that cannot be told from another of its name is not kept.
    const auto unknown = slowPack("unknown", "");
    EXPECT_EQ(drawAll(hostile), 5);
    EXPECT_EQ(drawAll(unknown), 5);
    EXPECT_EQ(TakeErrors().size(), 2);

    run();
    EXPECT_EQ(drawAll(hostile), 0);
    EXPECT_THAT(drawing->drawn, IsEmpty());
    EXPECT_EQ(drawAll(unknown), 5);
    EXPECT_EQ(TakeErrors().size(), 1);

    run();
    EXPECT_EQ(drawAll(slowPack("hostile", "0a1b2c3e")), 5);
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(StandInPictures, RefusalsThatCannotBeKeptAreToldOnceAndLeaveNothingBehind) {
    const TempFolder folder;
    const auto file = folder.Path() / "refused";
    std::filesystem::create_directory(file);
    Start();
    Global<PictureWorker>().RememberRefusalsIn(file);
    for (const std::string name : {"first", "second"}) {
        auto slow = std::make_shared<InlineLayouts>(name);
        slow->version = "0a1b2c3d";
        for (int index = 0; index < 10; ++index) {
            Picture(std::to_string(index), 1.4, *slow);
            Draw(*File(std::to_string(index), slow));
        }
    }
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(HasSubstr("pack first"), HasSubstr("pack second"),
                                                   HasSubstr("could not be kept in " + file.string())));
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) left.push_back(entry.path());
    EXPECT_THAT(left, ElementsAre(file));
}

TEST_F(StandInPictures, EachDrawingIsAllowedTimeForItsPixelsUncounted) {
    // A picture that costs its budget and the allowance of 4 million pixels.
    Start();
    const IntVec2 large{2000, 2000};
    const double allowance = PictureWorker::Uncounted(PicturePlacement{large, {}});
    EXPECT_NEAR(allowance, PictureWorker::UNCOUNTED_SECONDS + 0.016, 1e-9);
    const std::string cost = std::to_string(PictureWorker::MOST_SECONDS + allowance - 0.001);
    pack->files["pictures/large.svg"] = cost;
    const auto other = std::make_shared<InlineLayouts>("other");
    other->files["pictures/small.svg"] = cost;
    EXPECT_EQ(Draw(*File("large"), large), LILAC);
    EXPECT_EQ(Draw(*File("small", other), PIXELS), "#00000000") << "at fewer pixels it takes too long";
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The picture small of the pack other takes too long")));
}

TEST_F(StandInPictures, ASlowerMachineHasTheSamePicturesShownAndNoMoreThanFourTimesTheBudget) {
    struct Case {
        double slowness;
        double pace;
    };
    std::vector<std::string> paces;
    // As the game has it: errors only, which the pace is told beside.
    Global<Log>().threshold = LogLevel::Error;
    Global<Log>().OnLine.Connect(WholeRun(), [&paces](LogLevel, const std::string& line) {
        if (line.starts_with("Pack pictures are allowed")) paces.push_back(line);
    });
    for (const Case machine : {Case{1, 1}, Case{3, 3}, Case{50, PictureWorker::MOST_PACE}}) {
        SCOPED_TRACE(machine.slowness);
        Start(machine.slowness);
        paces.clear();
        const auto own = std::make_shared<InlineLayouts>("own" + std::to_string(machine.slowness));
        // On this machine, within its budget; on a slower one, beyond what it would be unscaled.
        Picture("detailed", PictureWorker::MOST_SECONDS * 0.8, *own);
        own->files["pictures/waiting.svg"] = "wall " + std::to_string(PictureWorker::MOST_WALL_SECONDS * 0.8);
        // In a pack of its own, which the two above cannot have refused already.
        const auto hostile = std::make_shared<InlineLayouts>("hostile" + std::to_string(machine.slowness));
        hostile->files["pictures/hostile.svg"] = "1000";
        const char* shown = machine.slowness <= machine.pace ? LILAC : "#00000000";
        EXPECT_EQ(Draw(*File("detailed", own)), shown);
        EXPECT_EQ(Draw(*File("waiting", own)), shown);
        EXPECT_DOUBLE_EQ(Global<PictureWorker>().Pace(), machine.pace);
        const double before = Spent().seconds;
        EXPECT_EQ(Draw(*File("hostile", hostile)), "#00000000");
        EXPECT_NEAR(Spent().seconds - before,
                    machine.pace * (PictureWorker::MOST_SECONDS +
                                    PictureWorker::Uncounted(PicturePlacement{PIXELS, {}})),
                    1e-3);
        EXPECT_THAT(paces, ElementsAre(HasSubstr(fmt::format("allowed {:.2f} times", machine.pace))))
            << "once";
        TakeErrors();
    }
}

TEST_F(StandInPictures, WhatIsNotBilledIsHeldToAShareOfACoreButNeverRefused) {
    // Each costs no more than its allowance, and it is drawn 20 times: a second, where the share lets
    // 0.2 s through at once and a second's worth in each second after.
    PictureWorker::Budget budget;
    budget.unbilledShare = 1;
    budget.unbilledBurstSeconds = 0.2;
    Start(1, budget);
    pack->files["pictures/cheap.svg"] = "0.05";
    const auto start = std::chrono::steady_clock::now();
    for (int size = 0; size < 20; ++size)
        ASSERT_EQ(Draw(*File("cheap"), PIXELS - IntVec2(size)), LILAC) << size;
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(700));
}

TEST_F(StandInPictures, APictureThatIsNoLongerShownIsNotDrawnAheadOfOneThatIs) {
    Start();
    pack->files["pictures/hand.svg"] = "wait";
    for (const char* name : {"award0", "award1", "award2", "map0", "map1"})
        pack->files["pictures/" + std::string(name) + ".svg"] = name;
    auto inHand = File("hand");
    // The awards page asks for its pictures while the worker draws one of them, then it is left for the map.
    ASSERT_FALSE(inHand->IsReady());
    while (!drawing->waiting) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::vector<std::shared_ptr<SvgFile>> awards{File("award0"), File("award1"), File("award2")};
    for (const auto& file : awards) ASSERT_FALSE(file->IsReady());
    std::vector<std::shared_ptr<SvgFile>> map{File("map0"), File("map1")};
    awards.clear();
    for (const auto& file : map) ASSERT_FALSE(file->IsReady());
    // Asked for again, at the size that it shows at, it is drawn before the other.
    Bitmap bitmap(PIXELS);
    bitmap.Paint([&](cairo_t* cairo) { EXPECT_FALSE(map[0]->Render(cairo, {{0, 0}, Vec2(PIXELS)})); });
    // The drawing in hand ends as soon as nothing shows it.
    inHand.reset();
    Global<PictureWorker>().Settle();
    EXPECT_THAT(drawing->drawn, ElementsAre("wait", "stopped", "map0", "map1"));
    for (const auto& file : map) EXPECT_TRUE(file->IsReady());
}

TEST_F(StandInPictures, APictureThatAFrameLeftOutIsNotDrawnUntilOneShowsItAgain) {
    Start();
    PictureWorker& worker = Global<PictureWorker>();
    pack->files["pictures/hand.svg"] = "wait";
    for (const char* name : {"award0", "award1", "map0", "map1"})
        pack->files["pictures/" + std::string(name) + ".svg"] = name;
    Bitmap bitmap(PIXELS);
    const auto show = [&](SvgFile& file) {
        bitmap.Paint([&](cairo_t* cairo) { EXPECT_FALSE(file.Render(cairo, {{0, 0}, Vec2(PIXELS)})); });
    };
    auto inHand = File("hand");
    show(*inHand);
    while (!drawing->waiting) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The awards page asks for its pictures while one is drawn, then slides away for the map, and stays.
    const auto awards = {File("award0"), File("award1")};
    for (const auto& file : awards) show(*file);
    worker.EndFrame();
    const auto map = {File("map0"), File("map1")};
    for (const auto& file : map) show(*file);
    worker.EndFrame();
    inHand.reset();
    worker.Settle();
    EXPECT_THAT(drawing->drawn, ElementsAre("wait", "stopped", "map1", "map0"));

    // Shown again, at the size that it was asked for.
    show(**awards.begin());
    worker.Settle();
    EXPECT_THAT(drawing->drawn, ElementsAre("wait", "stopped", "map1", "map0", "award0"));
}

TEST_F(StandInPictures, AFailureToStartThatPassesLeavesTheRunsOneLineToALastingOne) {
    Start();
    pack->files["pictures/busy.svg"] = "fail " + std::to_string(EMFILE);
    pack->files["pictures/missing.svg"] = "fail " + std::to_string(ENOENT);
    pack->files["pictures/again.svg"] = "fail " + std::to_string(ENOENT);
    for (const char* name : {"busy", "missing", "again"}) EXPECT_EQ(Draw(*File(name)), "#00000000");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("fail " + std::to_string(ENOENT))));
}

/// A source whose picture would take half a minute to unpack, in pieces.
class SlowSource final : public AssetSource {
public:
    std::string Name() const override { return "slow"; }
    bool Contains(std::string_view) const override { return true; }
    std::optional<std::string> Read(std::string_view name) const override {
        return ReadUnless(name, [] { return false; });
    }
    std::optional<std::string> ReadUnless(std::string_view,
                                          const std::function<bool()>& stopped) const override {
        for (int piece = 0; piece < 3000; ++piece) {
            if (stopped()) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return PlainPicture();
    }
};

TEST_F(PackPictures, TheEndOfTheRunEndsAnUnpackingInHand) {
    const auto source = std::make_shared<SlowSource>();
    const auto file = File("large", source);
    auto worker = std::make_unique<PictureWorker>();
    worker->Add({file, file->Id(), source, "large", PicturePlacement{PIXELS, {{0, 0}, Vec2(PIXELS)}}});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    worker.reset();
    // It takes a few milliseconds; the unpacking would take 30 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace engine

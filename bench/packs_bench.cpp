#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <zip.h>

#include "engine/assets/picture_worker.h"
#include "engine/assets/svg_file.h"
#include "engine/base/clock.h"
#include "engine/runtime.h"
#include "support/inline_layouts.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"
#include "support/test_packs.h"
#include "support/test_pictures.h"
#include "watched_game.h"
#include "whole_cost.h"

namespace {

/// A player who has finished the built-in journeys, so that the first pack is fetched and opened at once.
class PackArrival : public WatchedGame {
public:
    explicit PackArrival(const std::string& pack) {
        _server.Serve("/pack", pack);
        SetRemote(RemoteListingOf(_server.Url("/pack")));
        SeedReturningPlayer(PastTheBuiltInJourneys());
    }

    /// The longest frame from the start until the pack has been taken in, and then while the map is shown.
    std::pair<double, double> Measure() {
        constexpr double SETTLE_SECONDS = 4;
        const double arrival = Time([this] {
                                   LaunchToMain();
                                   Wait(SETTLE_SECONDS);
                               }).Longest();
        if (HasDialog("UnlockJourney")) Answer("UnlockJourney", "close");
        const double map = Time([this] {
                               OpenTab("tab_journey");
                               Wait(SETTLE_SECONDS);
                           }).Longest();
        return {arrival, map};
    }

    /// From one end of the map to the other and back, a finger's width at a time.
    void DragMapThrough() {
        if (HasDialog("JoinFacebookGroup")) Answer("JoinFacebookGroup", "close");
        constexpr int DRAGS = 10;
        for (const float width : {-900.f, 900.f}) {
            for (int drag = 0; drag < DRAGS; ++drag) DragMap(width);
        }
    }

    /// Until the pictures asked for have been drawn or refused, as a shot waits for them.
    static void SettlePictures() {
        if (auto* pictures = engine::FindService<engine::PictureWorker>()) pictures->Settle();
    }

private:
    void DragMap(float width) {
        constexpr int STEPS = 15;
        const engine::Vec2 start{621 - width / 2, 1000};
        Press(start);
        for (int step = 1; step <= STEPS; ++step) Move(start + engine::Vec2(width * float(step) / STEPS, 0));
        Release();
        Wait(0.3);
        // As slowly as a player looks at what comes into view.
        SettlePictures();
        Wait(0.1);
    }

    LoopbackServer _server;
};

void MeasureArrival(benchmark::State& state, const std::string& pack) try {
    for ([[maybe_unused]] auto iteration : state) {
        PackArrival game(pack);
        const auto [arrival, map] = game.Measure();
        state.counters["arrival_ms"] = arrival;
        state.counters["map_ms"] = map;
    }
} catch (const DriveError& error) {
    state.SkipWithError(error.what());
}

// A journey longer than a map shows is refused as it is read.
void TakeInJourney(benchmark::State& state) {
    MeasureArrival(state, JourneyPack("Long", 10, static_cast<int>(state.range(0))));
}

// A picture of many blurred rectangles takes seconds to draw at any size.
void OpenMapOfSlowPicture(benchmark::State& state) {
    MeasureArrival(state, JourneyPack("Slow", 10, 36, BlurredPicture(static_cast<int>(state.range(0)))));
}

/// A plain picture, for the cost of the game without a hostile one, and pictures that a hostile pack might
/// hold, each costly in its own way.
std::string HostilePicture(int64_t kind) {
    switch (kind) {
        case 1: return BlurredPicture(2000);
        case 2: return GradientPicture(100'000);
        case 3: return ManyShapesPicture(50'000'000);
        case 4: return LongPathPicture(20'000);
        default: return PlainPicture();
    }
}

void NameHostilePicture(benchmark::State& state) {
    constexpr const char* NAMES[] = {"plain", "2000 blurred rectangles", "100000 gradient stops",
                                     "50 MB of small shapes", "a path of 20000 points"};
    state.SetLabel(NAMES[state.range(0)]);
}

// Everything that the game spends on a pack's picture, from the start until it is drawn or refused and the
// game is closed: the longest frame of the main thread, the processor time of all threads and processes,
// and the most memory that the game and the processes it starts hold.
void HostilePictureCost(benchmark::State& state) try {
    NameHostilePicture(state);
    const std::string pack = JourneyPack("Hostile", 10, 36, HostilePicture(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        const WholeCost cost;
        {
            PackArrival game(pack);
            const auto [arrival, map] = game.Measure();
            PackArrival::SettlePictures();
            state.counters["arrival_ms"] = arrival;
            state.counters["map_ms"] = map;
        }
        state.counters["cpu_s"] = cost.Seconds();
        state.counters["game_peak_MB"] = cost.OwnPeakMegabytes();
        state.counters["child_peak_MB"] = cost.ChildPeakMegabytes();
    }
} catch (const DriveError& error) {
    state.SkipWithError(error.what());
}

/// How long the game takes to close 0.3 s after the map of the pack has opened, while its picture is read,
/// parsed or drawn.
double CloseMillisecondsAfterTheMapOpens(const std::string& pack) {
    auto game = std::make_unique<PackArrival>(pack);
    game->Measure();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    game.reset();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Closing the game a moment after the map that shows the picture has opened, while it is parsed or drawn.
void CloseDuringHostilePicture(benchmark::State& state) try {
    NameHostilePicture(state);
    const std::string pack = JourneyPack("Hostile", 10, 36, HostilePicture(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        state.counters["close_ms"] = CloseMillisecondsAfterTheMapOpens(pack);
    }
} catch (const DriveError& error) {
    state.SkipWithError(error.what());
}

/// Drags the map of a pack of 30 pictures from end to end and back, `state.range(1)` times, each picture
/// plain or of 430 blurred rectangles (about 30 KB). What the drawing processes spend, and all that the game
/// spends, from the start until the pictures have been drawn or refused and the game is closed.
void DragMapOfPictures(benchmark::State& state) try {
    const bool hostile = state.range(0) != 0;
    state.SetLabel(hostile ? "30 pictures of 430 blurred rectangles" : "30 plain pictures");
    const std::string pack =
        JourneyPackOfPictures("Pictures", std::vector(30, hostile ? BlurredPicture(430) : PlainPicture()));
    for ([[maybe_unused]] auto iteration : state) {
        const WholeCost cost;
        engine::PictureWorker::Spent drawn;
        {
            PackArrival game(pack);
            game.Measure();
            for (int drag = 0; drag < state.range(1); ++drag) game.DragMapThrough();
            PackArrival::SettlePictures();
            drawn = engine::Global<engine::PictureWorker>().TotalSpent();
        }
        state.counters["drawings"] = drawn.drawings;
        state.counters["drawing_s"] = drawn.seconds;
        state.counters["cpu_s"] = cost.Seconds();
    }
} catch (const DriveError& error) {
    state.SkipWithError(error.what());
}

/// A journey pack whose picture, of 60 MB, is packed with bzip2 into about 27 MB, which a zip library
/// takes seconds to unpack.
std::string Bzip2Pack() {
    const std::string packed = JourneyPack("Bzip2", 10, 36);
    std::string picture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="680"><!--)";
    constexpr size_t BYTES = 60'000'000;
    uint32_t seed = 1;
    while (picture.size() < BYTES) {
        seed = seed * 1664525u + 1013904223u;
        picture += "0123456789abcdef"[seed >> 28];
    }
    picture += "--></svg>";
    const TempFolder folder;
    folder.Write("pack.zip", packed);
    const std::string file = (folder.Path() / "pack.zip").string();
    zip_t* archive = zip_open(file.c_str(), 0, nullptr);
    zip_source_t* source = zip_source_buffer(archive, picture.data(), picture.size(), 0);
    const zip_int64_t index = zip_file_add(archive, "pictures/own.svg", source, ZIP_FL_OVERWRITE);
    zip_set_file_compression(archive, index, ZIP_CM_BZIP2, 1);
    if (zip_close(archive) != 0) throw DriveError("the pack cannot be written");
    return folder.Read("pack.zip");
}

// Everything that the game spends on a pack whose picture is packed with bzip2, from the start until the map
// that shows it has been open for a while and the game is closed; and a close while it would be unpacked.
void Bzip2PictureCost(benchmark::State& state) try {
    const std::string pack = Bzip2Pack();
    state.SetLabel(fmt::format("a zip file of {:.1f} MB", static_cast<double>(pack.size()) / 1e6));
    for ([[maybe_unused]] auto iteration : state) {
        {
            const WholeCost cost;
            {
                PackArrival game(pack);
                game.Measure();
                PackArrival::SettlePictures();
            }
            state.counters["cpu_s"] = cost.Seconds();
        }
        state.counters["close_ms"] = CloseMillisecondsAfterTheMapOpens(pack);
    }
} catch (const DriveError& error) {
    state.SkipWithError(error.what());
}

// The window resized every tenth of a second for 30 s, with the frames paced as the window paces them, while
// the map shows a pack's picture: plain, or a path of 500 points, which takes about 46 ms a drawing. What the
// drawing processes spend.
void ResizeWindowOverPicture(benchmark::State& state) try {
    const bool slow = state.range(0) != 0;
    state.SetLabel(slow ? "a path of 500 points" : "plain");
    const std::string pack = JourneyPack("Resized", 10, 36, slow ? LongPathPicture(500) : PlainPicture());
    for ([[maybe_unused]] auto iteration : state) {
        PackArrival game(pack);
        game.Measure();
        PackArrival::SettlePictures();
        const engine::PictureWorker::Spent before = engine::Global<engine::PictureWorker>().TotalSpent();
        constexpr int STEPS = 300;
        constexpr int FRAMES_A_STEP = 6;
        auto next = std::chrono::steady_clock::now();
        for (int step = 0; step < STEPS; ++step) {
            const float scale = 0.8f + 0.05f * static_cast<float>(step % 9);
            game.Resize(engine::IntVec2(engine::Vec2(WatchedGame::WINDOW) * scale));
            for (int frame = 0; frame < FRAMES_A_STEP; ++frame) {
                game.Wait(1.0 / 60);
                next += std::chrono::microseconds(1'000'000 / 60);
                std::this_thread::sleep_until(next);
            }
        }
        game.Wait(1);
        PackArrival::SettlePictures();
        const engine::PictureWorker::Spent after = engine::Global<engine::PictureWorker>().TotalSpent();
        state.counters["drawings"] = after.drawings - before.drawings;
        state.counters["drawing_s"] = after.seconds - before.seconds;
    }
} catch (const DriveError& error) {
    state.SkipWithError(error.what());
}

/// A run of its own with its worker, and the pictures asked of it, each at the size of a badge.
struct AskedPictures {
    static constexpr engine::IntVec2 PIXELS{300, 340};

    /// Asks for the picture `name` of `pack`, which holds `text` under that name.
    void Ask(const std::shared_ptr<InlineLayouts>& pack, const std::string& name, const std::string& text) {
        pack->files[engine::SvgFile::FileName(name)] = text;
        files.push_back(std::make_shared<engine::SvgFile>(name, pack));
        worker.Add({files.back(), files.back()->Id(), pack, name,
                    engine::PicturePlacement{PIXELS, {{0, 0}, engine::Vec2(PIXELS)}}});
    }

    /// Asks for the 60 pictures of a pack whose each picture goes beyond a drawing's budget: 30 of 2,000
    /// blurred layers and 30 of a path through 20,000 points.
    void AskHostile(const std::shared_ptr<InlineLayouts>& pack) {
        static const std::string blurred = BlurredPicture(2000);
        static const std::string path = LongPathPicture(20'000);
        for (int picture = 0; picture < 30; ++picture) {
            Ask(pack, "blurred" + std::to_string(picture), blurred);
            Ask(pack, "path" + std::to_string(picture), path);
        }
    }

    const engine::Runtime runtime{std::make_shared<engine::SteppedClock>(engine::DateTime(2026, 3, 5, 10))};
    engine::PictureWorker& worker = engine::Global<engine::PictureWorker>();
    std::vector<std::shared_ptr<engine::SvgFile>> files;
};

/// Ten packs of two pictures that each take far beyond a drawing's budget (one path of 20,000 points), all
/// asked for at once, as the awards page asks for its pictures: what their drawing processes spend together.
/// Then ten more such packs are asked for, and 0.2 s later their page is left for one that shows a plain
/// picture: how long until that is drawn.
void TenHostilePacks(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        AskedPictures asked;
        const std::string hostile = LongPathPicture(20'000);
        for (int pack = 0; pack < 10; ++pack) {
            const auto own = std::make_shared<InlineLayouts>("hostile" + std::to_string(pack));
            for (const char* name : {"a", "b"}) asked.Ask(own, name, hostile);
        }
        asked.worker.Settle();
        state.counters["hostile_s"] = asked.worker.TotalSpent().seconds;
        state.counters["hostile_drawings"] = asked.worker.TotalSpent().drawings;
        state.counters["pace"] = asked.worker.Pace();

        for (int pack = 0; pack < 10; ++pack) {
            const auto own = std::make_shared<InlineLayouts>("more" + std::to_string(pack));
            for (const char* name : {"a", "b"}) asked.Ask(own, name, hostile);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        asked.files.clear();
        const auto start = std::chrono::steady_clock::now();
        asked.Ask(std::make_shared<InlineLayouts>("harmless"), "plain", PlainPicture());
        const auto plain = asked.files.back();
        while (!plain->IsReady()) {
            asked.worker.Deliver();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        state.counters["plain_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        asked.worker.Settle();
    }
}

/// Hostile packs as AskedPictures::AskHostile asks for them, all at once, as the awards page asks for its
/// badges; then 18 illustrations of another pack, as its map shows them: how many are shown, and what the
/// drawings of each cost.
void HarmlessAfterHostilePacks(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        AskedPictures asked;
        for (int64_t pack = 0; pack < state.range(0); ++pack)
            asked.AskHostile(std::make_shared<InlineLayouts>("hostile" + std::to_string(pack)));
        asked.worker.Settle();
        const engine::PictureWorker::Spent hostile = asked.worker.TotalSpent();
        asked.files.clear();
        const auto harmless = std::make_shared<InlineLayouts>("harmless");
        for (int picture = 0; picture < 18; ++picture)
            asked.Ask(harmless, "art" + std::to_string(picture), IllustrationPicture(picture));
        asked.worker.Settle();
        int shown = 0;
        for (const auto& file : asked.files) shown += file->IsReady() && file->Size() != engine::Vec2(1);
        state.counters["hostile_s"] = hostile.seconds;
        state.counters["hostile_drawings"] = hostile.drawings;
        state.counters["harmless_shown"] = shown;
        state.counters["harmless_s"] = asked.worker.TotalSpent().seconds - hostile.seconds;
        state.counters["pace"] = asked.worker.Pace();
    }
}

/// Ten hostile packs of a version, as AskedPictures::AskHostile asks for them, in a first run and in the run
/// after it, which remembers what the first refused: what their drawings cost in each.
void TenHostilePacksInALaterRun(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const TempFolder folder;
        for (const char* run : {"first_s", "later_s"}) {
            AskedPictures asked;
            asked.worker.RememberRefusalsIn(folder.Path() / "refused");
            for (int pack = 0; pack < 10; ++pack) {
                const auto hostile = std::make_shared<InlineLayouts>("hostile" + std::to_string(pack));
                hostile->version = "1";
                asked.AskHostile(hostile);
            }
            asked.worker.Settle();
            state.counters[run] = asked.worker.TotalSpent().seconds;
        }
    }
}

}  // namespace

BENCHMARK(HarmlessAfterHostilePacks)->Arg(2)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TenHostilePacksInALaterRun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TenHostilePacks)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ResizeWindowOverPicture)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Bzip2PictureCost)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DragMapOfPictures)->ArgsProduct({{0, 1}, {1, 10}})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(HostilePictureCost)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CloseDuringHostilePicture)->DenseRange(1, 4)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenMapOfSlowPicture)->Arg(50)->Arg(500)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(TakeInJourney)->Arg(36)->Arg(100)->Arg(25000)->Iterations(1)->Unit(benchmark::kMillisecond);

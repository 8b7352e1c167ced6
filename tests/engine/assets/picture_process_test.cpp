#include "engine/assets/picture_process.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/assets/picture_worker.h"
#include "support/temp_folder.h"
#include "support/test_pictures.h"

namespace engine {
namespace {

using End = PictureProcess::Result::End;
using testing::AllOf;
using testing::HasSubstr;

constexpr PicturePlacement PLACEMENT{{300, 340}, {{0, 0}, {300, 340}}};
/// What the worker gives a picture's first drawing on the machine that its budget is set on.
constexpr PictureProcess::Limits LIMITS{PictureWorker::MOST_SECONDS + PictureWorker::UNCOUNTED_SECONDS,
                                        PictureWorker::MOST_WALL_SECONDS, PictureWorker::MOST_MEMORY_BYTES};
/// For what is not a budget: far beyond what the pictures take on any machine.
constexpr PictureProcess::Limits AMPLE{60, 120, PictureWorker::MOST_MEMORY_BYTES};

PictureProcess::Result Draw(std::string_view text, const PictureProcess::Limits& limits = LIMITS,
                            const std::filesystem::path& program = PictureProcess::Program()) {
    return PictureProcess::Run(program, text, PLACEMENT, limits, -1);
}

/// The drawing program, started by a shell as `command` says, with `arguments` after its own path and
/// the picture in the folder's "in.svg" as its input.
std::string ProgramCommand(const TempFolder& folder, std::string_view command, std::string_view arguments) {
    return fmt::format(fmt::runtime(command), fmt::arg("program", PictureProcess::Program().string()),
                       fmt::arg("arguments", arguments), fmt::arg("in", (folder.Path() / "in.svg").string()),
                       fmt::arg("out", (folder.Path() / "out").string()));
}

/// Whether the process has ended, also when nobody has waited for it yet.
bool HasEnded(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return true;
    const auto state = line.find(") ");
    return state != std::string::npos && line[state + 2] == 'Z';
}

/// The most threads that a drawing process of this one has had, looked at until `done`.
int MostDrawingThreads(const std::atomic<bool>& done) {
    int most = 0;
    while (!done) {
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::ifstream children(task.path() / "children");
            for (pid_t child = 0; children >> child;) {
                std::ifstream status("/proc/" + std::to_string(child) + "/status");
                for (std::string line; std::getline(status, line);) {
                    if (line.starts_with("Threads:")) most = std::max(most, std::atoi(line.c_str() + 8));
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return most;
}

TEST(PackPictureProcess, AnOrdinaryPictureIsDrawnEveryTime) {
    // Text and filters have the drawing process start threads, which must never fail to start.
    const std::pair<const char*, std::string> pictures[] = {{"text", TextPicture()},
                                                            {"blurred", BlurredPicture(5)}};
    constexpr int TIMES = 200;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u);
    for (const auto& [name, text] : pictures) {
        std::atomic<int> started = 0;
        std::atomic<int> failed = 0;
        {
            std::vector<std::jthread> drawing;
            for (unsigned thread = 0; thread < threads; ++thread) {
                drawing.emplace_back([&] {
                    while (started++ < TIMES) failed += Draw(text, AMPLE).end != End::Drawn;
                });
            }
        }
        EXPECT_EQ(failed, 0) << name << " failed so many times in " << TIMES;
    }
}

TEST(PackPictureProcess, TheSvgLibraryDrawsOnOneThread) {
    // Otherwise it starts a thread for each core, each of which takes memory of the drawing's.
    setenv("RAYON_NUM_THREADS", "8", 1);
    std::atomic<bool> done = false;
    PictureProcess::Result result;
    std::jthread drawing([&] {
        result = Draw(BlurredPicture(100), AMPLE);
        done = true;
    });
    const int most = MostDrawingThreads(done);
    unsetenv("RAYON_NUM_THREADS");
    EXPECT_EQ(result.end, End::Drawn);
    EXPECT_GT(most, 0) << "the drawing process was seen";
    EXPECT_LE(most, 3);
}

TEST(PackPictureProcess, APictureWithNoTimeLeftIsNotStarted) {
    const PictureProcess::Result result =
        Draw(PlainPicture(), {-0.5, LIMITS.wallSeconds, LIMITS.memoryBytes});
    EXPECT_EQ(result.end, End::TooLong);
    EXPECT_EQ(result.seconds, 0);
}

TEST(PackPictureProcess, AProgramThatCannotRunIsNamedWithWhy) {
    const TempFolder folder;
    folder.Write("plain", "not a program");
    folder.Write("unloadable", "#!/bin/sh\nexit 127\n");
    chmod((folder.Path() / "unloadable").c_str(), 0755);
    const std::pair<const char*, const char*> cases[] = {
        {"missing", "No such file or directory"},
        {"plain", "Permission denied"},
        {"unloadable", "it cannot load its libraries"},
        // None is found when the game cannot read its own path.
        {"", "the game cannot read where it is itself installed"},
    };
    for (const auto& [name, why] : cases) {
        SCOPED_TRACE(name);
        const std::filesystem::path program = *name ? folder.Path() / name : std::filesystem::path();
        const PictureProcess::Result result = Draw(PlainPicture(), LIMITS, program);
        EXPECT_EQ(result.end, End::NotStarted);
        const std::string named = *name ? program.string() : "tessaly-picture";
        EXPECT_THAT(result.problem, AllOf(HasSubstr("The drawing program " + named + " could not be started"),
                                          HasSubstr(why)));
    }
}

TEST(PackPictureProcess, TheProgramEndsItselfPastItsProcessorTime) {
    // Should the game stop looking at it, the drawing program stops as a drawing that takes too long,
    // and not in a way that reads as a crash.
    const TempFolder folder;
    const std::string picture = LongPathPicture(20'000);
    folder.Write("in.svg", picture);
    const std::string arguments =
        fmt::format("1 {} {} 300 340 0 0 300 340", LIMITS.memoryBytes, picture.size());
    const int status = std::system(
        ProgramCommand(folder, "exec '{program}' $PPID {arguments} < '{in}' > '{out}'", arguments).c_str());
    ASSERT_TRUE(WIFSIGNALED(status)) << "it ended by itself with status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGXCPU);
}

TEST(PackPictureProcess, ADrawingWhoseGameEndedAsItStartedEndsAtOnce) {
    // The shell that starts it ends at once, most often before the program can ask to end with it.
    const TempFolder folder;
    const std::string picture = LongPathPicture(20'000);
    folder.Write("in.svg", picture);
    const std::string arguments =
        fmt::format("30 {} {} 300 340 0 0 300 340", LIMITS.memoryBytes, picture.size());
    const std::string command =
        ProgramCommand(folder, "'{program}' $$ {arguments} < '{in}' > '{out}' & echo $!", arguments);
    FILE* shell = popen(command.c_str(), "r");
    ASSERT_NE(shell, nullptr);
    pid_t drawing = 0;
    const bool read = fscanf(shell, "%d", &drawing) == 1;
    pclose(shell);
    ASSERT_TRUE(read);

    const auto start = std::chrono::steady_clock::now();
    while (!HasEnded(drawing) && std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(HasEnded(drawing)) << "it draws on for nobody";
    EXPECT_EQ(folder.Read("out"), "");
    if (!HasEnded(drawing)) kill(drawing, SIGKILL);
}

}  // namespace
}  // namespace engine

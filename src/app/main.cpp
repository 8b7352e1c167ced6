/*
 * Starts the desktop game: reads the command line, lets one process at a time use a data folder,
 * opens the window, builds the Application and runs the window's loop to its end. A second start
 * hands its link to the first and leaves. Failures travel as exceptions to main, which shows the
 * reason. The exit status is 0 after a normal end, 1 after a refusal and 2 for a wrong option.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/command_line.h"
#include "engine/audio/audio_device.h"
#include "engine/base/whole_file.h"
#include "engine/window/message_window.h"
#include "engine/window/window.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "platform/local_platform.h"
#include "platform/single_instance.h"
#include "platform/vibration/controller_motor.h"

namespace {

/// With --debug: what the desktop delivered to the game.
void PrintLifeCycle(engine::Runtime& runtime) {
    // Captures nothing and is copied into each handler, as the handlers outlive this function.
    const auto print = [](std::string_view event) { fmt::print(stderr, "[life cycle] {}\n", event); };
    runtime.OnFocusChanged.Connect(runtime,
                                   [print](bool focused) { print(focused ? "focus" : "focus lost"); });
    runtime.OnPauseChanged.Connect(runtime, [print](bool paused) { print(paused ? "pause" : "resume"); });
    runtime.OnQuitting.Connect(runtime, [print] { print("quit"); });
}

/// The speaker and the controller take a while to open, so the first picture does not wait for them.
engine::Routine OpenDevicesIE() {
    co_await engine::NextFrame();
    engine::Global<engine::AudioDevice>().Open();
    engine::Global<platform::Vibration>().SetMotor(platform::MakeControllerMotor());
    engine::Global<platform::Vibration>().Init();
}

void Play(const LaunchOptions& options, engine::WindowOptions windowOptions) {
    const std::filesystem::path folder = platform::Folders::Open(options.dataFolder).persistent;
    // Declared before the application, so it outlives the runtime whose frame handler, connected
    // below, holds a reference to it.
    platform::SingleInstance instance(folder);
    if (!instance.IsFirst()) {
        // A start without a link skips the hand-over. Unless a hand-over fails, Play returns
        // normally and the exit status is 0.
        if (!options.link.empty() && !instance.HandOver(options.link)) {
            throw std::runtime_error("The link could not be handed to the running game");
        }
        fmt::print("Tessaly is already running on {}\n", options.dataFolder.string());
        return;
    }
    // Like the folder, before any window opens: going on would lose every save.
    platform::RefuseUnwritableStore(folder);

    // Opened first: a start that fails for want of a display must not count as the first run.
    windowOptions.title = "Tessaly";
    windowOptions.icon = engine::Picture::Load("app_icon");
    windowOptions.screen = options.screen;
    engine::Window window(windowOptions);

    Application application(options, std::make_shared<engine::SystemClock>());
    engine::Runtime& runtime = application.GetRuntime();
    if (options.debug) PrintLifeCycle(runtime);
    // Links handed over by later starts are picked up once a frame and delivered to the running
    // game.
    runtime.OnFrame.Connect(runtime, [&instance] {
        for (const std::string& link : instance.PollLinks())
            engine::Service<platform::Device>().DeliverLink(link);
    });
    engine::StartRoutine(runtime, OpenDevicesIE());

    window.Run();
    // Quit needs the application and the window still in place, so it runs before either is
    // destroyed at the end of this function.
    runtime.Quit();
}

int Refuse(const std::string& why) {
    // The terminal gets the reason first, in case no window can be opened.
    fmt::print(stderr, "tessaly: {}\n", why);
    if (!engine::ShowMessageWindow("Tessaly", fmt::format("Tessaly cannot start.\n\n{}", why)))
        fmt::print(stderr, "tessaly: and no window could be opened on the display to say so\n");
    return 1;
}

}  // namespace

// With a function try block, the window and the application are already destroyed when a handler
// runs, so the message gets a window of its own.
int main(int count, char** arguments) try {
    LaunchOptions options;
    engine::WindowOptions window;
    std::string renderer = "auto";

    CLI::App commandLine("Tessaly, a number-pair puzzle.", "tessaly");
    AddLaunchOptions(commandLine, options);
    commandLine.add_option("address", options.link, "The same as --link");
    commandLine.add_option_function<std::string>(
        "--window", [&window](const std::string& text) { window.size = ParseSize("--window", text); },
        "The window's size at the start, such as 540x1169");
    commandLine.add_option("--renderer", renderer, "What draws the game")
        ->check(CLI::IsMember({"auto", "gpu", "software"}));
    commandLine.add_flag("--count-frames", window.countFrames,
                         "Print every second how many frames were drawn");
    if (const auto status = ParseCommandLine(commandLine, count, arguments)) return *status;

    // "gpu" gives true and "software" false; "auto" leaves the window's default.
    if (renderer != "auto") window.useGpu = renderer == "gpu";
    if (options.dataFolder.empty()) options.dataFolder = platform::Folders::DefaultDataFolder();
    Play(options, window);
    return 0;
} catch (const std::exception& error) {
    return Refuse(error.what());
} catch (const engine::UnreadableFile& unreadable) {
    // Caught on its own because it tells its reason through Message() instead of what().
    return Refuse(unreadable.Message());
}

#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/screen.h"
#include "engine/runtime.h"

struct LaunchOptions {
    std::filesystem::path dataFolder;
    /// Such as "fr_FR"; empty takes the environment's.
    std::string locale;
    std::string link;
    /// One of the stand-alone scenes; empty for the game.
    std::string scene;
    engine::IntVec2 screen = engine::ScreenInfo::DESIGN_SIZE;
    /// Otherwise the generator is seeded from the clock.
    std::optional<int> seed;
    bool debug = false;
    /// Driven by a test: nothing sounds, shakes or opens, and a Trace tells what would have.
    bool headless = false;
};

/// The whole game, put together and standing at the first frame of its first scene. Destroying it without
/// `GetRuntime().Quit()` is a sudden end: nothing more is saved.
class Application {
public:
    static constexpr std::array STAND_ALONE_SCENES{"tutorial1", "tutorial2", "minigame"};

    /// Throws std::runtime_error with one line that names what is wrong.
    Application(const LaunchOptions& options, std::shared_ptr<engine::Clock> clock);

    engine::Runtime& GetRuntime() { return _runtime; }

private:
    engine::Runtime _runtime;
};

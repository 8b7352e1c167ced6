#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/picture.h"
#include "engine/render/renderer.h"
#include "engine/window/presenter.h"

union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title;
    Picture icon;
    /// The size of the screen that the game sees.
    IntVec2 screen{1};
    /// Otherwise the screen's shape at nine tenths of the desktop's height.
    std::optional<IntVec2> size;
    /// Otherwise where there is one.
    std::optional<bool> useGpu;
    /// Prints the number of frames drawn, after the first one and then every sixty steps.
    bool countFrames = false;
};

/// The desktop window that stands in for the phone: it shows the current Runtime and hands it the mouse
/// as a finger, and minimising and restoring as pause and resume.
class Window {
public:
    /// Throws std::runtime_error with one line when there is no display.
    explicit Window(const WindowOptions& options);

    /// Steps and draws until the window is closed or SIGTERM, SIGINT or SIGHUP arrives.
    void Run();

private:
    void PollEvents();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    /// From window coordinates to the game's screen.
    Vec2 ToScreen(int x, int y) const;
    void Draw();
    /// Whether nothing has been drawn and no event has come for a while.
    bool IsAtRest() const;
    /// Ends early when an event comes.
    void Rest(std::chrono::steady_clock::time_point until);
    void PrintCounts() const;

    std::shared_ptr<SDL_Window> _window;
    std::unique_ptr<Presenter> _presenter;
    Renderer _renderer;
    DrawList _shown;
    bool _mustRepaint = true;
    bool _minimised = false;
    bool _closed = false;
    bool _countFrames;
    int64_t _steps = 0;
    int64_t _lastBusyStep = 0;
    int64_t _trimmedAfterStep = 0;
    int64_t _framesDrawn = 0;
};

}  // namespace engine

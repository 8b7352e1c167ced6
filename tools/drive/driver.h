#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/application.h"
#include "drive/drive_error.h"
#include "drive/game_probe.h"
#include "drive/scene_probe.h"
#include "engine/base/trace.h"

namespace engine {
class Renderer;
}

/// The whole game without a window, on a clock that moves only with its frames. What cannot be done
/// throws a DriveError. Positions are screen pixels from the top left.
class Driver {
public:
    static engine::DateTime DefaultTime() { return {2026, 3, 5, 10}; }

    Driver();
    virtual ~Driver();

    /// Ends a game that is still running as Kill does.
    void Start(LaunchOptions options);
    /// As the window's close button does.
    void Quit();
    /// As a crash or a dead battery does: nothing more is saved.
    void Kill();
    bool IsRunning() const { return _application != nullptr; }

    /// Every operation that takes time comes through here.
    virtual void Frame();
    void Wait(double seconds);
    /// Runs frames until `condition` holds; false when it still does not after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

    /// The centre of the topmost visible node with that id.
    engine::Vec2 Where(std::string_view id) const;
    /// Presses there, and releases a frame later.
    void Tap(std::string_view id);
    void TapCell(int x, int y);
    void TapAt(engine::Vec2 position);
    void Press(engine::Vec2 position);
    void Move(engine::Vec2 position);
    void Release();
    /// Turns the mouse wheel over that place; a notch away from the player is +1.
    void Wheel(engine::Vec2 position, float notches);
    void Type(std::string text);
    /// Answers the command's message.
    std::string Console(std::string_view line);

    engine::DateTime Now() const { return _clock->Now(); }
    void SetClock(engine::DateTime now) { _clock->Set(now); }
    void SetFocus(bool focused);
    void SetPause(bool paused);
    void SetNetwork(bool reachable);
    void SendLink(const std::string& link);

    /// "splash", "main" or the name of a stand-alone scene.
    std::string SceneName() const;
    /// The name of the current ScreenType; empty before there is one.
    std::string ScreenName() const;
    /// The names of the DialogTypes on show.
    std::vector<std::string> Dialogs() const;
    std::string Record(std::string_view name) const;
    /// What happened since the last call, earlier runs included.
    std::vector<engine::TraceEntry> TakeTrace();
    /// As wide as the screen, unless a width is given.
    void Shot(const std::filesystem::path& file, std::optional<int> width = {});

private:
    void CollectTrace();

    std::shared_ptr<engine::SteppedClock> _clock = std::make_shared<engine::SteppedClock>(DefaultTime());
    int64_t _frames = 0;
    std::string _standAloneScene;
    std::vector<engine::TraceEntry> _trace;
    std::unique_ptr<Application> _application;
    std::unique_ptr<engine::Renderer> _renderer;
};

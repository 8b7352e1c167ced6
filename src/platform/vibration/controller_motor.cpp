/*
 * Passes vibrations on to an SDL game controller, which it looks for only when there is something
 * to run. The one it finds stays open between runs, until it is found to be unplugged.
 */
#include "platform/vibration/controller_motor.h"

#include <algorithm>

#include <SDL.h>

namespace platform {
namespace {

class ControllerMotor final : public Motor {
public:
    ~ControllerMotor() override {
        // Once SDL has shut down, the controller's handle is no longer valid and must not be
        // closed.
        if (!IsRunning()) return;
        Close();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void Init() override {
        // SDL counts these starts and the destructor undoes just one, so a second must not
        // succeed. A failed start is tried again at the next Init.
        if (!_started) _started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }

    void Run(int amplitude, std::int64_t milliseconds) override {
        if (!IsRunning()) return;
        if (_controller && !SDL_GameControllerGetAttached(_controller)) Close();
        if (!_controller) OpenFirstWithRumble();
        if (!_controller) return;
        // Multiplying before dividing keeps the precision: 90 gives 90 * 65535 / 255 = 23130, and
        // 255 gives 65535.
        const auto strength = static_cast<Uint16>(amplitude * SDL_MAX_UINT16 / Vibration::MAX_AMPLITUDE);
        // Limited before the cast, which could wrap a huge length to a short one.
        const auto duration = static_cast<Uint32>(std::min<std::int64_t>(milliseconds, SDL_MAX_UINT16));
        SDL_GameControllerRumble(_controller, strength, strength, duration);
    }

private:
    // The window may have shut the whole library down before this motor goes.
    bool IsRunning() const { return _started && SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0; }

    void OpenFirstWithRumble() {
        for (int index = 0; index < SDL_NumJoysticks() && !_controller; ++index) {
            if (SDL_IsGameController(index)) _controller = SDL_GameControllerOpen(index);
            // Only an open controller can be asked about rumble. Close sets `_controller` to null,
            // which lets the search go on.
            if (_controller && !SDL_GameControllerHasRumble(_controller)) Close();
        }
    }

    void Close() {
        if (_controller) SDL_GameControllerClose(_controller);
        _controller = nullptr;
    }

    bool _started = false;
    SDL_GameController* _controller = nullptr;
};

}  // namespace

std::unique_ptr<Motor> MakeControllerMotor() {
    return std::make_unique<ControllerMotor>();
}

}  // namespace platform

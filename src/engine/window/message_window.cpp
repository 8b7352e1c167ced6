#include "engine/window/message_window.h"

#include <SDL.h>

namespace engine {
namespace {

bool IsNamed(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

}  // namespace

bool ShowMessageWindow(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0)
        return true;
    // Without a display there is nobody to tell; the caller has written to standard error already. SDL's own
    // reason is of no use here: it names the first way that it tried, not the one that failed last.
    return !IsNamed("DISPLAY") && !IsNamed("WAYLAND_DISPLAY");
}

}  // namespace engine
